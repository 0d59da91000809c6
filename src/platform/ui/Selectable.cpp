/*
 * Tracks whether a control is interactable and pressed, and picks the matching look, with disabled
 * winning over pressed.
 */
#include "platform/ui/Selectable.h"

namespace Engine::Ui {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    // Otherwise a control enabled again before the pointer is released would still look pressed.
    if (!on) pressed_ = false;
}

void Selectable::SetLooks(Look normal, Look pressed, Look disabled) {
    normal_ = std::move(normal);
    pressed_look_ = std::move(pressed);
    disabled_ = std::move(disabled);
}

const Look& Selectable::CurrentLook() const {
    if (!interactable_) return disabled_;
    return pressed_ ? pressed_look_ : normal_;
}

bool Selectable::OnPointerDown(PointerData&) {
    if (!interactable_) return false;
    pressed_ = true;
    return true;
}

void Selectable::OnPointerUp(PointerData&) {
    pressed_ = false;
}

}  // namespace Engine::Ui
