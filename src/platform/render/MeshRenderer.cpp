#include "platform/render/MeshRenderer.h"

namespace Engine {
namespace {

std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() {
    return Registry();
}

void MeshRenderer::OnEnable() {
    slot_ = Registry().size();
    Registry().push_back(this);
}

void MeshRenderer::OnDisable() {
    // Swap with the last, so that removal costs the same however many there are.
    auto& renderers = Registry();
    MeshRenderer* last = renderers.back();
    renderers[slot_] = last;
    last->slot_ = slot_;
    renderers.pop_back();
}

}  // namespace Engine
