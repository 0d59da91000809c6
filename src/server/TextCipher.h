#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/CryptoError.h"

namespace Server {

// A text that is no cipher text of this key: not Base64 (Engine::Crypto::Base64Error), or not whole blocks or with
// bad padding (Engine::Crypto::DecryptError).
using CipherError = Engine::Crypto::Error;

// The game's text cipher, shared by the game and its server: the Base64 text of AES-256-CBC with PKCS7 padding over
// the UTF-8 bytes. The key source is a text whose first 32 bytes are the key and whose next 16 are the initialisation
// vector, the same for every message, because that is what the mail requests and replies are written in. Whatever
// follows takes no part. The game's own key rule (app/cipher/CipherKey.h) gives 70 characters, which this takes.
class TextCipher {
  public:
    // Throws std::invalid_argument when the key source is shorter than 48 bytes.
    explicit TextCipher(std::string_view keySource);

    std::string Encode(std::string_view text) const;
    // Throws CipherError. Blanks and line ends in the Base64 text are passed over.
    std::string Decode(std::string_view cipherText) const;

  private:
    std::string key_;  // 32 bytes
    std::string iv_;   // 16 bytes
};

}  // namespace Server
