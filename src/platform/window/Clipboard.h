#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Puts the text on the system clipboard. False when there is no clipboard: no window system is up, or it refused.
bool SetClipboardText(std::string_view text);
// The clipboard's text; empty when there is none.
std::string ClipboardText();

}  // namespace Engine
