#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Builder.h"

namespace Quarn::Dev {
class DebugUI;
}

// The pieces the debug panel is laid out of: a row of page tabs, the pages of controls, and the panel's own button
// and switch. A button that fails tells the developer with a toast and the log, and the game goes on.
namespace Quarn::Dev::Panel {

inline constexpr float kPanelWidth = 1000.0f;
inline constexpr float kButtonHeight = 96.0f;

// A button of the panel that calls `method` of the panel.
Engine::Build::ButtonNode Action(const char* name, const char* term, void (DebugUI::*method)());
Engine::Build::ToggleNode Switch(const char* name, const char* term, void (*apply)(Engine::Object&, bool));
// The tabs show one page at a time; the first page is shown at first.
Engine::Build::Node Tabs();
Engine::Build::Node Pages();

}  // namespace Quarn::Dev::Panel
