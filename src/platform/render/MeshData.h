#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine {

// Geometry on the CPU side. Flat shading keeps one normal per face, so faces share no vertices.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

using SharedMesh = std::shared_ptr<const MeshData>;

// Whether the mesh is a closed surface wound outwards, piece by piece: each edge (found by its ends' positions, as
// flat faces share no vertices) is run along once each way by the faces on either side of it, and each connected
// piece encloses some volume with its faces counter-clockwise as seen from outside. Seen from outside such a mesh, a
// face turned away from the eye always lies behind one turned towards it, so it need not be drawn.
bool IsClosedOutwards(const MeshData& mesh);

}  // namespace Engine
