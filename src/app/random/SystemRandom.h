#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Quarn::SystemRandom {

// Draws from the operating system's entropy source: for secrets and for picks that must not depend on any seed.
// Nothing here touches the game's generators. Throws std::system_error when the source fails.
void Fill(void* bytes, std::size_t count);
// Uniform in [0, bound), without the bias of a plain modulo; bound must be above 0.
std::uint32_t Below(std::uint32_t bound);
// `length` characters, each drawn uniformly from `alphabet`.
std::string Text(std::size_t length, const std::string& alphabet);

}  // namespace Quarn::SystemRandom
