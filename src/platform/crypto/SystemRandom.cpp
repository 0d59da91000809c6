#include "platform/crypto/SystemRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace Engine::Crypto {

void FillRandom(void* bytes, std::size_t count) {
    auto* out = static_cast<unsigned char*>(bytes);
    // A large request may be answered in parts, and a signal may cut one short.
    while (count > 0) {
        ssize_t got = ::getrandom(out, count, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "system entropy");
        }
        out += got;
        count -= static_cast<std::size_t>(got);
    }
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    FillRandom(bytes.data(), count);
    return bytes;
}

}  // namespace Engine::Crypto
