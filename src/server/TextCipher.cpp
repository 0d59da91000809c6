/*
 * Splits one key source into key and initialisation vector, then runs each text through AES and
 * Base64, with Decode undoing Encode's two steps in reverse order. Nothing changes after
 * construction, so equal texts give equal cipher texts.
 */
#include "server/TextCipher.h"

#include <stdexcept>

#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Base64.h"

namespace Server {

TextCipher::TextCipher(std::string_view keySource) {
    constexpr std::size_t kKeyEnd = Engine::Crypto::kAesKeySize;
    constexpr std::size_t kVectorEnd = kKeyEnd + Engine::Crypto::kAesBlockSize;
    // Bytes 0 to 31 are the key and 32 to 47 the vector, so 48 is the least that fills both.
    if (keySource.size() < kVectorEnd)
        throw std::invalid_argument("the cipher's key source needs at least 48 characters");
    key_ = std::string(keySource.substr(0, kKeyEnd));
    iv_ = std::string(keySource.substr(kKeyEnd, Engine::Crypto::kAesBlockSize));
}

std::string TextCipher::Encode(std::string_view text) const {
    return Engine::Crypto::Base64Encode(Engine::Crypto::EncryptAes256Cbc(key_, iv_, text));
}

std::string TextCipher::Decode(std::string_view cipherText) const {
    return Engine::Crypto::DecryptAes256Cbc(key_, iv_, Engine::Crypto::Base64Decode(cipherText));
}

}  // namespace Server
