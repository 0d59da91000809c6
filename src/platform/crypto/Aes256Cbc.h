#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Crypto {

inline constexpr std::size_t kAesKeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;

// AES-256 in CBC mode with PKCS#7 padding, on raw bytes: the key is 32 bytes and the initialisation vector 16.
// Another size of either throws std::invalid_argument, since it is the caller's mistake and not the data's. The
// padding adds 1 to 16 bytes, so the cipher bytes are the plain bytes rounded up past the next whole block.
std::string EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain);
// Throws DecryptError for bytes that are no whole number of blocks (none included) or whose padding is wrong, as
// with a wrong key.
std::string DecryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view cipher);

}  // namespace Engine::Crypto
