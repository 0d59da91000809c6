#pragma once

#include <optional>

#include "platform/input/CanvasMapping.h"
#include "platform/input/InputEvent.h"

union SDL_Event;

namespace Engine {

// Turns the window's events into input events: the left mouse button is finger 0, the wheel is the pinch, and
// text and composition come from the input method. Nothing for events that are not input.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const CanvasMapping& mapping);

Key KeyFromSdl(int keycode);

// Text input (and with it the input method) is on while a text field has focus.
void SetTextInputActive(bool active);

}  // namespace Engine
