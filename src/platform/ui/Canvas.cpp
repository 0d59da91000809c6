/*
 * Keeps a registry that canvases join when enabled and leave when disabled, from which Stack
 * filters and sorts the roots afresh on each call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/ui/Widget.h"

namespace Engine::Ui {
namespace {

std::vector<Handle<Canvas>>& Registry() {
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}

std::uint64_t gEnableCount = 0;

// Only enabled ancestor canvases count, so one beneath a disabled canvas component is still a
// root.
bool IsNested(const Canvas& canvas) {
    for (Object* o = canvas.Owner().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return true;
    return false;
}

}  // namespace

void Canvas::Awake() {
    Widget::Of(Owner());
}

void Canvas::OnEnable() {
    enabledAt_ = ++gEnableCount;
    Registry().push_back(Handle<Canvas>(this));
}

void Canvas::OnDisable() {
    // Also sweeps out handles whose canvas is gone.
    std::erase_if(Registry(), [this](const Handle<Canvas>& h) { return !h || h.Get() == this; });
}

std::vector<Canvas*> Canvas::Stack() {
    std::vector<Canvas*> out;
    for (auto& h : Registry())
        if (Canvas* c = h.Get(); c && c->IsActiveAndEnabled() && !IsNested(*c)) out.push_back(c);
    // Orders 0, 5, 0 enabled as 3, 1, 2 come out as 2, 3, 1.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder_ != b->sortOrder_) return a->sortOrder_ < b->sortOrder_;
        return a->enabledAt_ < b->enabledAt_;
    });
    return out;
}

}  // namespace Engine::Ui
