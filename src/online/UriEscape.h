#pragma once

#include <string>
#include <string_view>

namespace Quarn::Net {

// Text as URI data: every byte outside the unreserved set (letters, digits, "-", ".", "_", "~") becomes "%XX" with
// upper-case hex digits, so UTF-8 letters become one escape per byte. Used for the parts of an address that come
// from the player or from the game's data (ids, messages, names), so they can never change where a request goes.
std::string EscapeDataString(std::string_view text);

}  // namespace Quarn::Net
