#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/CryptoError.h"

// The text cipher of device files and of the texts exchanged with the game server: Base64 of AES-256-CBC with
// PKCS7 padding, under the key and initialisation vector taken from the key source (app/cipher/CipherKey.h). The
// format is the server's own (server/TextCipher.h), so that the game and the built-in server read each other's
// texts; the vector is the same for every message, so equal texts give equal cipher texts.
namespace Utility {

std::string Encode(std::string_view text);
// Throws Engine::Crypto::Base64Error for a text that is no Base64, Engine::Crypto::DecryptError for bytes that do
// not decipher (no whole blocks, or wrong padding). Both are an Engine::Crypto::Error. Neither is caught here: the
// caller decides what a damaged text means.
std::string Decode(std::string_view text);

}  // namespace Utility
