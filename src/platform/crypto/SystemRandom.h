#pragma once

#include <cstddef>
#include <string>

namespace Engine::Crypto {

// Bytes from the operating system's entropy source, for keys and credentials: never from a seeded generator, so
// nothing the game does can predict them. Blocks only until the system's source is first ready at boot. Throws
// std::system_error when the source fails.
void FillRandom(void* bytes, std::size_t count);
std::string RandomBytes(std::size_t count);

}  // namespace Engine::Crypto
