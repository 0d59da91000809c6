#pragma once

#include <string>
#include <string_view>

namespace Engine::Crypto {

// The SHA-256 digest: 32 bytes.
std::string Sha256(std::string_view bytes);
// The same digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace Engine::Crypto
