#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderTarget.h"

namespace Engine {

class BloomPass;
class Camera;
class GlPainter;
class MeshRenderer;
class Object;
class ParticleSystem;
class SceneRenderer;
class World;

// Draws a frame: the world from its cameras, then the widgets through the painter on top. It holds the shader
// programs and caches, so make one after the window and let it go before the window. The painter draws on the
// canvas; CanvasTransform::Fit(target.Width(), target.Height()) maps canvas units to the target's pixels.
class Renderer {
  public:
    using DrawUi = std::function<void(Painter&)>;

    // Nothing without a graphics device, or when the engine's shaders do not build here.
    static std::unique_ptr<Renderer> Create();
    ~Renderer();

    // Every enabled camera in order of depth, the glow of a Bloom on one of them, then `ui` on the canvas. With no
    // camera, or without `world` (the canvas hides it all), the sky colour fills the frame under `ui`. `hidden` are
    // the parts of the canvas that `ui` covers with opaque colour (Ui::OpaqueRects): the world and its glow are left
    // out there, save for the margin from which the glow would reach past them.
    void RenderFrame(World& world, RenderTarget& target, const DrawUi& ui = {}, bool drawWorld = true,
                     const std::vector<Rect>& hidden = {});
    // The world from one camera into a target, without widgets.
    void RenderWorld(const Camera& camera, RenderTarget& target);
    // A subtree alone (an item in a widget) from `camera` into `target`, on a clear background, without sky, fog or
    // shadows. Layers are ignored: the subtree is drawn whole. Show it with target.ColorTexture() in a Sprite. Put the
    // subtree on a layer that the world's cameras leave out of their culling masks, or they draw it too.
    void RenderObject(Object& root, const Camera& camera, RenderTarget& target,
                      const glm::vec4& background = glm::vec4(0.0f));

    Engine::Painter& Painter();
    const RenderStats& Stats() const { return stats_; }

  private:
    Renderer() = default;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<BloomPass> bloom_;
    std::unique_ptr<GlPainter> painter_;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> subtree_;
    std::vector<ParticleSystem*> subtreeParticles_;
    std::vector<glm::ivec4> hiddenPixels_;
    std::vector<glm::ivec4> unlitPixels_;
    RenderStats stats_;
    std::int64_t collectedAt_ = -1;
};

}  // namespace Engine
