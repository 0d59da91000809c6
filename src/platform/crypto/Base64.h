#pragma once

#include <string>
#include <string_view>

namespace Engine::Crypto {

// The standard alphabet with "=" padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// Blanks and line ends are passed over; anything else wrong throws Base64Error.
std::string Base64Decode(std::string_view text);

}  // namespace Engine::Crypto
