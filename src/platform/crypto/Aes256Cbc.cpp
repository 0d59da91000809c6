/*
 * Enciphers and deciphers byte strings with OpenSSL's EVP interface. Both public functions go
 * through Run, which differs only by a direction flag, so the size checks, the buffer and the
 * clean-up are shared. Deciphering first refuses lengths that cannot be whole blocks. No state
 * outlives a call.
 */
#include "platform/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <memory>
#include <new>
#include <stdexcept>

#include "platform/crypto/CryptoError.h"

namespace Engine::Crypto {
namespace {

// Lets the unique_ptr give the context back on the throwing paths of Run as well as on return.
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Runs the whole input through one context; the library pads and checks the padding (PKCS#7) by default.
std::string Run(bool encrypt, std::string_view key, std::string_view iv, std::string_view input) {
    // The library takes bare pointers and reads 32 and 16 bytes from them whatever their length,
    // so the sizes must be checked before the call.
    if (key.size() != kAesKeySize || iv.size() != kAesBlockSize)
        throw std::invalid_argument("AES-256-CBC needs a 32-byte key and a 16-byte initialisation vector");
    Context context(EVP_CIPHER_CTX_new());
    if (!context) throw std::bad_alloc();
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1)
        throw std::runtime_error("the AES-256-CBC cipher could not be set up");
    // One spare block leaves room for the padding: 16 plain bytes become 32, and 5 become 16. The
    // resize below cuts off what was not written.
    std::string out(input.size() + kAesBlockSize, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int tail = 0;
    bool ok = EVP_CipherUpdate(context.get(), buffer, &written, Bytes(input), static_cast<int>(input.size())) == 1 &&
              EVP_CipherFinal_ex(context.get(), buffer + written, &tail) == 1;
    // Bad padding shows only at the final step, so a failure while deciphering is blamed on the
    // data.
    if (!ok) {
        if (encrypt) throw std::runtime_error("the bytes could not be enciphered");
        throw DecryptError("cipher bytes with bad padding");
    }
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace

std::string EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain) {
    return Run(true, key, iv, plain);
}

std::string DecryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view cipher) {
    if (cipher.empty() || cipher.size() % kAesBlockSize != 0)
        throw DecryptError("cipher bytes that are no whole number of 16-byte blocks");
    return Run(false, key, iv, cipher);
}

}  // namespace Engine::Crypto
