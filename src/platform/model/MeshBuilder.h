#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/render/MeshData.h"

namespace Engine {

// Collects flat-shaded faces of one colour: every triangle gets its own three vertices and its own normal, and
// triangles too thin to have a direction are left out, so a cone's tip or a closed lathe adds no slivers.
class MeshBuilder {
  public:
    explicit MeshBuilder(glm::vec4 color) : color_(color) {}

    // Counter-clockwise as seen from the side the face shows.
    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
    // A convex, planar ring of corners, in order either way round; it is turned to face `outward`.
    void Polygon(std::vector<glm::vec3> ring, const glm::vec3& outward);
    // Same, for faces whose corners are known but whose winding is easier to settle by the way they face.
    void TriangleFacing(glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::vec3& outward);
    void QuadFacing(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const glm::vec3& outward);

    // Shifts every vertex added so far.
    void Translate(const glm::vec3& offset);

    MeshData& Data() { return mesh_; }
    MeshData Take() { return std::move(mesh_); }

  private:
    glm::vec4 color_;
    MeshData mesh_;
};

}  // namespace Engine
