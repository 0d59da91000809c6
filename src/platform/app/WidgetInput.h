#pragma once

#include <optional>

#include "platform/input/InputEvent.h"
#include "platform/ui/InputEvent.h"

namespace Engine {

// The widgets' view of an input event, or nothing for those they do not read (key releases, keys they ignore).
// The wheel reaches them as a scroll, and what they leave reaches the world as a pinch.
std::optional<Ui::InputEvent> ToWidgetEvent(const InputEvent& event);

}  // namespace Engine
