/*
 * Puts pictures together in a target that the caller passes in, using a scene pass, a bloom pass
 * and a painter that are built once and kept. A full frame goes through them in a fixed order:
 * each camera's view, the glow over the result, then the widgets, which therefore never glow. The
 * other two entry points run the scene pass alone. All three overwrite the same statistics, so
 * these describe the latest call.
 */
#include "platform/render/Renderer.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/render/Bloom.h"
#include "platform/render/BloomPass.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasTransform.h"
#include "platform/render/GlPainter.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneRenderer.h"

namespace Engine {

// The device is checked first because building the passes already makes GL objects. If one of them
// is not ready, returning frees the half-built renderer with whatever it holds.
std::unique_ptr<Renderer> Renderer::Create() {
    if (!HasGraphicsDevice()) return nullptr;
    std::unique_ptr<Renderer> renderer(new Renderer);
    renderer->scene_ = std::make_unique<SceneRenderer>();
    renderer->painter_ = std::make_unique<GlPainter>();
    renderer->bloom_ = std::make_unique<BloomPass>();
    if (!renderer->scene_->Ready() || !renderer->painter_->Ready() || !renderer->bloom_->Ready()) return nullptr;
    return renderer;
}

// Defined here, where the pass types are complete; the header only declares them, and unique_ptr
// cannot delete an incomplete type.
Renderer::~Renderer() = default;

Painter& Renderer::Painter() {
    return *painter_;
}

namespace {

// The whole pixels inside `rects` (canvas units) drawn in by `inset` pixels all round, as x0, y0, x1, y1.
void InnerPixels(const std::vector<Rect>& rects, const RenderTarget& target, int inset, std::vector<glm::ivec4>& out) {
    // Near edges round up and far edges down, so no partly covered pixel counts. With an inset of
    // 1, a span from 10.3 to 50.7 becomes 12 to 49, the far edge being exclusive.
    out.clear();
    const CanvasTransform fit = CanvasTransform::Fit(target.Width(), target.Height());
    for (const Rect& rect : rects) {
        const Rect p = fit.ToPixel(rect);
        const glm::ivec4 r{static_cast<int>(std::ceil(p.x)) + inset, static_cast<int>(std::ceil(p.y)) + inset,
                           static_cast<int>(std::floor(p.x + p.w)) - inset,
                           static_cast<int>(std::floor(p.y + p.h)) - inset};
        // A rectangle that the inset leaves empty or inside out is dropped; glScissor rejects a
        // negative size.
        if (r.z > r.x && r.w > r.y) out.push_back(r);
    }
}

}  // namespace

void Renderer::RenderFrame(World& /*world*/, RenderTarget& target, const DrawUi& ui, bool drawWorld,
                           const std::vector<Rect>& hidden) {
    // The world is reached through the renderers and cameras that registered themselves on enabling.
    target.Bind();
    stats_ = {};
    if (drawWorld)
        Camera::Active(cameras_);
    else
        cameras_.clear();
    // The first camera in the list with an enabled Bloom sets the glow for the whole frame.
    const Bloom* glow = nullptr;
    for (const Camera* camera : cameras_)
        if (const auto* bloom = camera->Owner().GetComponent<Bloom>(); bloom && bloom->Enabled()) {
            glow = bloom;
            break;
        }
    // Under the opaque widgets the world is left out, but for the margin whose glow reaches out past them; the
    // glow is not added where they hide it. A pixel more is kept for the widgets' smoothed edges.
    InnerPixels(hidden, target, 1 + (glow ? BloomPass::kReach : 0), hiddenPixels_);
    InnerPixels(hidden, target, 1, unlitPixels_);
    const float aspect = static_cast<float>(target.Width()) / static_cast<float>(target.Height());
    bool first = true;
    for (const Camera* camera : cameras_) {
        SceneOptions options;
        // Later cameras keep the colour and depth of the first, and with them the nearest depth
        // laid under the hidden rectangles.
        options.clear = first;
        options.hidden = &hiddenPixels_;
        scene_->Draw(MeshRenderer::Enabled(), ParticleSystem::Enabled(), SceneView::FromCamera(*camera, aspect),
                     options);
        // Draw resets its own counts on every call, so they are added up here after each camera.
        stats_.drawCalls += scene_->Stats().drawCalls;
        stats_.objectsDrawn += scene_->Stats().objectsDrawn;
        stats_.objectsCulled += scene_->Stats().objectsCulled;
        first = false;
    }
    if (glow) bloom_->Apply(target, glow->Threshold(), glow->Intensity(), unlitPixels_);
    // Still true only when the loop drew no camera.
    if (first) {
        const glm::vec3& sky = Atmosphere::Current().horizon;
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (ui) {
        painter_->Begin(target.Width(), target.Height());
        ui(*painter_);
        painter_->End();
        stats_.drawCalls += painter_->DrawCalls();
    }
    // Meshes nobody holds any more are let go now and then, not every frame.
    if (Clock::FrameCount() - collectedAt_ >= 120 || Clock::FrameCount() < collectedAt_) {
        // Counted from -1, the first collection comes at frame 119 at the earliest. A frame count
        // below the last one noted collects at once, so a restarted clock does not hold it up.
        scene_->Meshes().Collect();
        collectedAt_ = Clock::FrameCount();
    }
}

void Renderer::RenderWorld(const Camera& camera, RenderTarget& target) {
    // Bound before drawing, as the scene pass also reads the viewport to place the sight opening
    // and the sky's cells.
    target.Bind();
    const float aspect = static_cast<float>(target.Width()) / static_cast<float>(target.Height());
    scene_->Draw(MeshRenderer::Enabled(), ParticleSystem::Enabled(), SceneView::FromCamera(camera, aspect), {});
    stats_ = scene_->Stats();
}

void Renderer::RenderObject(Object& root, const Camera& camera, RenderTarget& target, const glm::vec4& background) {
    subtree_ = root.GetComponentsInChildren<MeshRenderer>();
    subtreeParticles_ = root.GetComponentsInChildren<ParticleSystem>();
    // The scene pass does not test for this itself, so disabled components must go before it sees
    // the lists.
    std::erase_if(subtree_, [](const MeshRenderer* r) { return !r->IsActiveAndEnabled(); });
    std::erase_if(subtreeParticles_, [](const ParticleSystem* p) { return !p->IsActiveAndEnabled(); });
    target.Bind();
    const float aspect = static_cast<float>(target.Width()) / static_cast<float>(target.Height());
    SceneView view = SceneView::FromCamera(camera, aspect);
    view.cullingMask = 0xffffffffu;
    SceneOptions options;
    // This shows only with the sky off, since Draw otherwise leaves the colour to the sky and the
    // meshes.
    options.clearColor = background;
    options.sky = false;
    options.fog = false;
    options.shadows = false;
    scene_->Draw(subtree_, subtreeParticles_, view, options);
    stats_ = scene_->Stats();
}

}  // namespace Engine
