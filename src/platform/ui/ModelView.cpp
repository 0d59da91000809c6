/*
 * Renders a model into an off-screen target sized from the widget and paints that picture as a
 * sprite. Enabled views register in one shared list; RenderAll walks it and has each active view
 * refresh its target, and a later Draw shows the result. The flag rendered_ links the two steps:
 * it tells Draw whether the latest pass filled the target or only the background is to be painted.
 */
#include "platform/ui/ModelView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTree.h"

namespace Engine::Ui {
namespace {

std::vector<Handle<ModelView>>& Views() {
    static std::vector<Handle<ModelView>> views;
    return views;
}

}  // namespace

ModelView::~ModelView() = default;

void ModelView::SetModel(Object* root) {
    model_ = Handle<Object>(root);
}

void ModelView::SetCamera(Camera* camera) {
    camera_ = Handle<Camera>(camera);
}

void ModelView::OnEnable() {
    Views().push_back(Handle<ModelView>(this));
}

void ModelView::OnDisable() {
    std::erase_if(Views(), [this](const Handle<ModelView>& h) { return !h || h.Get() == this; });
    rendered_ = false;
}

void ModelView::RenderAll(Renderer& renderer) {
    UpdateLayout();
    // A copy is walked, so that a view enabled or disabled during rendering cannot invalidate the
    // iteration.
    auto views = Views();
    for (auto& h : views)
        if (ModelView* v = h.Get(); v && v->IsActiveAndEnabled()) v->Render(renderer);
}

void ModelView::Render(Renderer& renderer) {
    // Cleared first, so that each early return below leaves Draw with the plain background instead
    // of an outdated picture.
    rendered_ = false;
    Object* model = model_.Get();
    Camera* camera = camera_.Get();
    if (!model || !camera) return;
    Rect r = GetWidget().CanvasRect();
    // At the default 0.5, a widget of 301 by 200 units gets 151 by 100 pixels; an empty one still
    // gets 1 by 1.
    int w = std::max(1, static_cast<int>(std::lround(r.w * pixelsPerUnit_)));
    int h = std::max(1, static_cast<int>(std::lround(r.h * pixelsPerUnit_)));
    if (!target_ || target_->Width() != w || target_->Height() != h) target_ = RenderTarget::Create(w, h);
    if (!target_) return;
    renderer.RenderObject(*model, *camera, *target_, background_);
    rendered_ = true;
}

void ModelView::Draw(Painter& painter, const DrawState& state) {
    Rect r = GetWidget().CanvasRect();
    if (rendered_ && target_) {
        Sprite picture{target_->ColorTexture(),
                       {0, 0, static_cast<float>(target_->Width()), static_cast<float>(target_->Height())},
                       glm::vec4(0.0f)};
        painter.DrawSprite(picture, r, {1, 1, 1, state.opacity});
        return;
    }
    glm::vec4 c = background_;
    c.a *= state.opacity;
    if (c.a > 0) painter.FillRect(r, c);
}

}  // namespace Engine::Ui
