#pragma once

#include <optional>

#include "platform/input/InputEvent.h"
#include "platform/render/CanvasTransform.h"

union SDL_Event;

namespace Engine {

// Turns the window's events into input events: the left mouse button is finger 0, the wheel is the pinch, and
// text and composition come from the input method. Nothing for events that are not input. `window` fits the canvas
// to the window's size in points, which is what mouse positions count in.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const CanvasTransform& window);

Key KeyFromSdl(int keycode);

// Text input (and with it the input method) is on while a text field has focus.
void SetTextInputActive(bool active);
// Where the text being typed sits on the canvas, so the input method shows its candidates beside it rather than
// over it.
void SetTextInputArea(const Rect& canvasRect, const CanvasTransform& window);

}  // namespace Engine
