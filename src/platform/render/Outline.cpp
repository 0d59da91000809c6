/*
 * Keeps a list of the enabled outlines, each knowing its own index in it.
 */
#include "platform/render/Outline.h"

namespace Engine {
namespace {

std::vector<Outline*>& Registry() {
    static std::vector<Outline*> outlines;
    return outlines;
}

}  // namespace

const std::vector<Outline*>& Outline::Enabled() {
    return Registry();
}

void Outline::OnEnable() {
    slot_ = Registry().size();
    Registry().push_back(this);
}

void Outline::OnDisable() {
    auto& outlines = Registry();
    Outline* last = outlines.back();
    // The last entry takes the freed slot, so removal needs no search.
    outlines[slot_] = last;
    last->slot_ = slot_;
    outlines.pop_back();
}

}  // namespace Engine
