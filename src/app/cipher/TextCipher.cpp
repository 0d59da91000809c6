/*
 * Wraps the server's cipher for the game, asking for the key source anew on every call, so both
 * directions can also throw what KeySource throws.
 */
#include "app/cipher/TextCipher.h"

#include "app/cipher/CipherKey.h"
#include "server/TextCipher.h"

namespace Utility {

std::string Encode(std::string_view text) {
    return Server::TextCipher(Quarn::Cipher::KeySource()).Encode(text);
}

std::string Decode(std::string_view text) {
    return Server::TextCipher(Quarn::Cipher::KeySource()).Decode(text);
}

}  // namespace Utility
