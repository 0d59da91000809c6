#pragma once

#include <string_view>

namespace Engine {

// Puts the text on the system clipboard. False when there is no clipboard: no window system is up, or it refused.
bool SetClipboardText(std::string_view text);

}  // namespace Engine
