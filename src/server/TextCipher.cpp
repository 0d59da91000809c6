#include "server/TextCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace Server {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kBase64[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// Strict: the standard alphabet, whole groups of four, at most two "=" and only at the end.
std::string FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw CipherError("cipher text is not Base64: its length is no multiple of 4");
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    std::size_t digits = text.size() - padding;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t group = 0;
        for (std::size_t k = i; k < i + 4; ++k) {
            auto at = k < digits ? kBase64.find(text[k]) : 0;
            if (at == std::string_view::npos) throw CipherError("cipher text is not Base64");
            group = (group << 6) | static_cast<std::uint32_t>(at);
        }
        std::size_t bytes = i + 4 < text.size() ? 3 : 3 - padding;
        for (std::size_t k = 0; k < bytes; ++k) out += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
    }
    return out;
}

std::string Run(bool encrypt, const std::string& key, const std::string& iv, std::string_view input) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1)
        throw CipherError("the cipher could not be set up");
    std::string out(input.size() + 16, '\0');
    int written = 0;
    int tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(context.get(), o, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), o + written, &tail) != 1)
        throw CipherError("cipher text does not decipher: wrong length or padding");
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace

TextCipher::TextCipher(std::string_view keySource) {
    if (keySource.size() < 48) throw std::invalid_argument("the cipher's key source needs at least 48 characters");
    key_ = std::string(keySource.substr(0, 32));
    iv_ = std::string(keySource.substr(32, 16));
}

std::string TextCipher::Encode(std::string_view text) const {
    return ToBase64(Run(true, key_, iv_, text));
}

std::string TextCipher::Decode(std::string_view cipherText) const {
    std::string bytes = FromBase64(cipherText);
    if (bytes.empty() || bytes.size() % 16 != 0) throw CipherError("cipher text is not whole blocks");
    return Run(false, key_, iv_, bytes);
}

}  // namespace Server
