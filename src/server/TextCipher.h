#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Server {

// A text that is no cipher text of this key: not Base64, not whole blocks, or bad padding.
class CipherError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The game's text cipher, shared by the game and its server: the Base64 text of AES-256-CBC with PKCS7 padding over
// the UTF-8 bytes. The key source is a text whose first 32 bytes are the key and whose next 16 are the initialisation
// vector, the same for every message, because that is what the mail requests and replies are written in.
class TextCipher {
  public:
    // Throws std::invalid_argument when the key source is shorter than 48 bytes.
    explicit TextCipher(std::string_view keySource);

    std::string Encode(std::string_view text) const;
    // Throws CipherError.
    std::string Decode(std::string_view cipherText) const;

  private:
    std::string key_;  // 32 bytes
    std::string iv_;   // 16 bytes
};

}  // namespace Server
