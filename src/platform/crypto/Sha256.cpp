/*
 * Makes SHA-256 digests with a single OpenSSL call, as raw bytes or as hexadecimal text built from
 * them.
 */
#include "platform/crypto/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Engine::Crypto {

std::string Sha256(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("the SHA-256 digest could not be made");
    // The length is passed along because a digest may hold zero bytes.
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string Sha256Hex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    // The unsigned type keeps bytes above 127 from becoming negative indices; 0xAF gives "a", then
    // "f".
    for (unsigned char b : Sha256(bytes)) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 15]);
    }
    return hex;
}

}  // namespace Engine::Crypto
