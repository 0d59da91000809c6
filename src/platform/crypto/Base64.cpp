/*
 * Turns bytes into Base64 text and back. Encoding takes three bytes at a time as a 24-bit number
 * and cuts it into four 6-bit symbols. Decoding strips blanks, then collects 6 bits for each
 * symbol and gives out a byte as soon as 8 are there. Both directions rest on the one alphabet
 * string, from which the reverse table is built at compile time.
 */
#include "platform/crypto/Base64.h"

#include <array>
#include <cstdint>

#include "platform/crypto/CryptoError.h"

namespace Engine::Crypto {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives each character its place in the alphabet, and -1 to those outside it. "=" is among the
// latter, so padding in the wrong place is refused like a foreign character.
constexpr std::array<int, 256> MakeIndex() {
    std::array<int, 256> index{};
    for (auto& i : index) i = -1;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        index[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return index;
}
constexpr auto kIndex = MakeIndex();

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 5 bytes give (5 + 2) / 3 * 4 = 8 symbols.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t v = static_cast<std::uint8_t>(bytes[i]) << 16 | static_cast<std::uint8_t>(bytes[i + 1]) << 8 |
                          static_cast<std::uint8_t>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) out.push_back(kAlphabet[(v >> shift) & 63]);
    }
    // One or two bytes are left over, filled up with zero bits. For "M" (77) the symbols are 77 >>
    // 2 = 19, "T", and the low two bits shifted up, 16, "Q", which makes "TQ==".
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t v = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (rest == 2) v |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string Base64Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text)
        if (!IsBlank(c)) symbols.push_back(c);
    // Counted after the blanks are gone, so that wrapped lines do not upset the length. An empty
    // text passes and decodes to nothing.
    if (symbols.size() % 4 != 0) throw Base64Error("Base64 text of a length that is no multiple of 4");
    std::size_t padding = 0;
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') ++padding;

    std::string out;
    out.reserve(symbols.size() / 4 * 3);
    std::uint32_t v = 0;
    int bits = 0;
    for (std::size_t i = 0; i < symbols.size() - padding; ++i) {
        int d = kIndex[static_cast<unsigned char>(symbols[i])];
        if (d < 0) throw Base64Error("a character that is no Base64");
        // Old bits run off the top of v harmlessly, as at most 12 are ever waiting. "TQ==" gives
        // 19, then 19 * 64 + 16 = 1232 with 12 bits, and 1232 >> 4 = 77 is the "M" again.
        v = v << 6 | static_cast<std::uint32_t>(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((v >> bits) & 0xFF));
        }
    }
    // The bits left over by the last symbol before the padding must be zero in a canonical text; they are ignored
    // here, as decoders commonly do.
    return out;
}

}  // namespace Engine::Crypto
