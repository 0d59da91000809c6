#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/cipher/Base64.h"

// The text cipher of device files and of the texts exchanged with the game server: Base64 of AES-256-CBC with
// PKCS7 padding, under the key and initialisation vector taken from the key source (app/cipher/CipherKey.h). The
// vector is the same for every message, as the server's format has it, so equal texts give equal cipher texts.
namespace Utility {

// Cipher bytes that cannot be deciphered: a length that is no multiple of 16, or wrong padding.
class DecryptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string Encode(std::string_view text);
// Throws Quarn::Base64::FormatError for a text that is no Base64, DecryptionError for bytes that do not decipher.
std::string Decode(std::string_view text);

}  // namespace Utility

namespace Quarn::Cipher {

// The cipher itself, on raw key (32 bytes) and vector (16 bytes).
std::string EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain);
std::string DecryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view cipher);

}  // namespace Quarn::Cipher
