#pragma once

#include <string>

namespace Engine {
class Settings;
}

namespace Quarn::Cipher {

// The key source is a text of 70 ASCII characters shared with the game server: its first 32 bytes are the key, the
// next 16 the initialisation vector, and the rest takes no part.
inline constexpr std::size_t kKeySourceLength = 70;
inline constexpr const char* kKeySetting = "cipher.key";
// Where the key source made for the built-in server is kept, in the data folder, readable by the player alone.
inline constexpr const char* kKeyFileName = "cipher_key";

// Declares the setting "cipher.key": empty, or 70 printable ASCII characters.
void DeclareSettings(Engine::Settings& settings);

// The setting when it is set. Unset with the built-in server, a random key source is made once and kept in the
// data folder; unset with a real server host it is an error (std::runtime_error), since no key can match the
// server's then.
std::string KeySource();

}  // namespace Quarn::Cipher
