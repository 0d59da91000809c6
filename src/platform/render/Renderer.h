#pragma once

#include <functional>
#include <memory>

#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"

namespace Engine {

class Camera;
class GlPainter;
class Object;
class World;

// Draws a frame: the world from its cameras, then the widgets through the painter on top. It holds the shader
// programs and caches, so make one after the window and let it go before the window.
class Renderer {
  public:
    using DrawUi = std::function<void(Painter&)>;

    // Nothing without a graphics device, or when the engine's shaders do not build here.
    static std::unique_ptr<Renderer> Create();
    ~Renderer();

    // Every enabled camera in order of depth, then `ui` on the canvas. With no camera the sky colour fills the frame.
    void RenderFrame(World& world, RenderTarget& target, const DrawUi& ui = {});
    // The world from one camera into a target, without widgets.
    void RenderWorld(const Camera& camera, RenderTarget& target);
    // A subtree alone (an item in a widget) from `camera` into `target`, on a clear background, without sky, fog or
    // shadows. Layers are ignored: the subtree is drawn whole. Show it with target.ColorTexture() in a Sprite.
    void RenderObject(Object& root, const Camera& camera, RenderTarget& target,
                      const glm::vec4& background = glm::vec4(0.0f));

    GlPainter& Painter() { return *painter_; }
    const RenderStats& Stats() const { return stats_; }

  private:
    Renderer() = default;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<GlPainter> painter_;
    std::vector<MeshRenderer*> subtree_;
    std::vector<ParticleSystem*> subtreeParticles_;
    RenderStats stats_;
    std::int64_t collectedAt_ = -1;
};

}  // namespace Engine
