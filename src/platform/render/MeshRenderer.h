#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/MeshData.h"

namespace Engine {

// How a mesh is drawn. Colours multiply the vertex colours.
struct Material {
    glm::vec4 tint{1.0f};
    glm::vec3 emission{0.0f};  // added after lighting
    float alpha = 1.0f;        // fades the whole mesh
    bool lit = true;
    bool castsShadow = true;  // a soft shadow on the ground beneath
    bool outline = false;
    glm::vec4 outlineColor{1.0f, 0.85f, 0.3f, 1.0f};
    std::string texture;            // resource path; empty for none
    glm::vec2 textureScroll{0.0f};  // texture units per second
    glm::vec2 textureOffset{0.0f};  // texture units, before the scroll
    // Flat layers that lie on one another (ground, green land, water, roads): a higher layer wins the depth test
    // against a lower one however far away both are.
    int depthLayer = 0;
    // Opened where it stands between the camera and what the camera keeps in sight (Camera::KeepInSight).
    bool cutAway = false;
};

// Draws a mesh with the owner's world transform.
class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(SharedMesh mesh) : mesh_(std::move(mesh)) {}

    const SharedMesh& Mesh() const { return mesh_; }
    void SetMesh(SharedMesh mesh) { mesh_ = std::move(mesh); }
    Engine::Material& Material() { return material_; }
    const Engine::Material& Material() const { return material_; }

    // Every enabled renderer on an active object, in no particular order: the renderer walks this, not the tree.
    static const std::vector<MeshRenderer*>& Enabled();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    SharedMesh mesh_;
    Engine::Material material_;
    std::size_t slot_ = 0;  // index in Enabled() while enabled
};

}  // namespace Engine
