#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/MeshCache.h"
#include "platform/render/RenderStats.h"

namespace Engine {

class Camera;
class MeshRenderer;
class Outline;
class ParticleSystem;
struct Material;

// Where the scene is seen from, worked out once per camera and frame.
struct SceneView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    std::uint32_t cullingMask = 0xffffffffu;
    glm::vec4 sight{0.0f};  // the point kept in sight and its radius (Camera::KeepInSight); 0 radius for none

    static SceneView FromCamera(const Camera& camera, float aspect);
};

struct SceneOptions {
    bool clear = true;
    glm::vec4 clearColor{0.0f};
    bool sky = true;
    bool fog = true;
    bool shadows = true;
    // Pixels (x0, y0, x1, y1, from the bottom left) that something opaque will cover: on clearing, their depth is
    // set to the nearest, so that nothing is drawn there.
    const std::vector<glm::ivec4>* hidden = nullptr;
};

// The 3D passes: opaque meshes batched by shared mesh and texture and drawn instanced, the nearest batches first,
// without the back faces of closed meshes seen from outside, outlines, the sky behind them, soft blob shadows on the
// ground, then transparent meshes and particles from back to front, and last the rims of Outline components. The
// working lists are kept between frames, so that a steady scene allocates nothing.
class SceneRenderer {
  public:
    SceneRenderer();
    bool Ready() const { return static_cast<bool>(mesh_[0].program); }

    // Draws into the framebuffer that is bound, with the viewport already set.
    void Draw(const std::vector<MeshRenderer*>& renderers, const std::vector<ParticleSystem*>& particles,
              const SceneView& view, const SceneOptions& options);
    const RenderStats& Stats() const { return stats_; }
    MeshCache& Meshes() { return meshes_; }

  private:
    struct Item {
        GpuMesh* mesh;
        GLuint texture;
        float distance;  // from the camera, for the transparent order
        std::uint64_t order;
        const MeshRenderer* renderer;
        std::uint32_t instance;  // first of its instance records
        const Outline* rim = nullptr;
        bool backHidden = false;  // its back faces lie behind its front ones, and are left out
    };
    struct MeshProgram {
        Gl::Program program;
        GLint viewProjection = -1, meshCenter = -1, sunDirection = -1, sunColor = -1, skyAmbient = -1,
              groundAmbient = -1, fillDirection = -1, fillColor = -1, fogColor = -1, fog = -1, texture = -1,
              screenDir = -1, sight = -1;
    };

    void Collect(const std::vector<MeshRenderer*>& renderers, const SceneView& view, const SceneOptions& options);
    void WriteInstance(const Item& item, bool outlinePass);
    void UploadInstances();
    void DrawBatches(const std::vector<Item>& items, bool outlinePass, bool oneByOne, std::uint32_t shift);
    void DrawSky(const SceneView& view, const std::vector<glm::ivec4>* hidden);
    void DrawShadows(const SceneView& view, const SceneOptions& options);
    void DrawParticles(const std::vector<ParticleSystem*>& particles, const SceneView& view);
    void CollectRims(const SceneView& view);
    void WriteRimInstance(const Item& item, float shift);
    void DrawRims();
    void SetMeshUniforms(const MeshProgram& program, const SceneView& view, const SceneOptions& options);
    void SetSight(const SceneView& view);
    bool BackFacesHidden(const GpuMesh& mesh, const glm::mat4& model) const;

    MeshCache meshes_;
    MeshProgram mesh_[4];  // plain colours, textured, outline hulls, plain colours cut away round the sight
    Gl::Program sky_;
    Gl::Program shadow_;
    Gl::Program shadowField_;  // the wide blobs together
    Gl::Program particle_;
    Gl::VertexArray emptyVao_;
    Gl::VertexArray shadowVao_;
    Gl::VertexArray particleVao_;
    Gl::Buffer quad_;
    Gl::Buffer octagon_;
    Gl::Buffer instances_;
    Gl::Buffer shadowInstances_;
    Gl::Buffer particleInstances_;
    GLuint white_ = 0;

    std::array<glm::vec4, 6> planes_{};
    using Run = std::pair<std::size_t, std::size_t>;  // a batch's first item and the one after its last
    std::vector<Item> opaque_;
    std::vector<Item> batched_;  // the opaque items again, batch by batch from the nearest
    std::vector<Run> runs_;
    std::vector<Item> outlined_;
    std::vector<Item> transparent_;
    std::vector<Item> rimmed_;  // the meshes under outlines, those seen through others first
    std::size_t rimmedAll_ = 0;
    std::vector<float> instanceData_;
    std::vector<float> shadowData_;
    std::vector<glm::vec4> wideBlobs_;  // x and z of the centre, the radius, the opacity
    std::vector<float> particleData_;
    std::vector<const ParticleSystem*> particleOrder_;
    std::size_t instanceCapacity_ = 0;
    RenderStats stats_;
    float time_ = 0.0f;
    bool cutting_ = false;       // a sight is kept this frame
    GLenum frontFace_ = GL_CCW;  // how a face turned towards the eye winds on the screen
    glm::vec3 eye_{0.0f};
    float nearReach_ = 0.0f;  // how far the near plane's corners lie from the eye
};

}  // namespace Engine
