#include "app/random/SystemRandom.h"

#include <stdexcept>

#include "platform/crypto/SystemRandom.h"

namespace Quarn::SystemRandom {

void Fill(void* bytes, std::size_t count) {
    Engine::Crypto::FillRandom(bytes, count);
}

std::uint32_t Below(std::uint32_t bound) {
    if (bound == 0) throw std::invalid_argument("SystemRandom::Below needs a bound above 0");
    // Draws at or above the largest multiple of bound would favour the small results; they are drawn again.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    for (;;) {
        std::uint32_t v = 0;
        Fill(&v, sizeof v);
        if (v < limit) return v % bound;
    }
}

std::string Text(std::size_t length, const std::string& alphabet) {
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(alphabet[Below(static_cast<std::uint32_t>(alphabet.size()))]);
    return text;
}

}  // namespace Quarn::SystemRandom
