/*
 * Passes a tap on to Clicked's listeners while the button is interactable.
 */
#include "platform/ui/Button.h"

namespace Engine::Ui {

void Button::OnClick(PointerData&) {
    if (Interactable()) Clicked();
}

}  // namespace Engine::Ui
