#include "app/cipher/TextCipher.h"

#include <openssl/evp.h>

#include <memory>

#include "app/cipher/CipherKey.h"

namespace Quarn::Cipher {
namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

void CheckSizes(std::string_view key, std::string_view iv) {
    if (key.size() != 32 || iv.size() != 16)
        throw std::invalid_argument("AES-256-CBC needs a 32-byte key and 16-byte IV");
}

// Runs the whole text through one cipher context; PKCS7 padding is the library's default.
std::string Run(bool encrypt, std::string_view key, std::string_view iv, std::string_view input) {
    CheckSizes(key, iv);
    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw std::bad_alloc();
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1)
        throw std::runtime_error("the cipher could not be set up");
    std::string out(input.size() + 16, '\0');
    int written = 0;
    int last = 0;
    auto* buffer = reinterpret_cast<unsigned char*>(out.data());
    bool ok = EVP_CipherUpdate(ctx.get(), buffer, &written, Bytes(input), static_cast<int>(input.size())) == 1 &&
              EVP_CipherFinal_ex(ctx.get(), buffer + written, &last) == 1;
    if (!ok) {
        if (encrypt) throw std::runtime_error("the text could not be enciphered");
        throw Utility::DecryptionError(input.size() % 16 != 0 ? "cipher bytes of a length that is no multiple of 16"
                                                              : "cipher bytes with wrong padding");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

std::string EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain) {
    return Run(true, key, iv, plain);
}

std::string DecryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view cipher) {
    if (cipher.size() % 16 != 0) throw Utility::DecryptionError("cipher bytes of a length that is no multiple of 16");
    return Run(false, key, iv, cipher);
}

}  // namespace Quarn::Cipher

namespace Utility {

std::string Encode(std::string_view text) {
    std::string source = Quarn::Cipher::KeySource();
    std::string_view s = source;
    return Quarn::Base64::Encode(Quarn::Cipher::EncryptAes256Cbc(s.substr(0, 32), s.substr(32, 16), text));
}

std::string Decode(std::string_view text) {
    std::string bytes = Quarn::Base64::Decode(text);
    std::string source = Quarn::Cipher::KeySource();
    std::string_view s = source;
    return Quarn::Cipher::DecryptAes256Cbc(s.substr(0, 32), s.substr(32, 16), bytes);
}

}  // namespace Utility
