#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as the game meets it: terms, names typed by players, text from the server. Nothing here trusts its input:
// every malformed byte decodes to U+FFFD and decoding always moves forward, so no text can crash or stall a caller.
namespace Engine::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// One code point read at `pos`; `length` is how many bytes it took (at least 1 while pos < text.size()).
// Overlong forms, surrogates, values above U+10FFFF and cut-off sequences give U+FFFD and consume one byte.
struct Step {
    char32_t codePoint = kReplacement;
    std::size_t length = 0;
};
Step DecodeAt(std::string_view text, std::size_t pos);

std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);  // a value that is no scalar value is written as U+FFFD
std::string Encode(std::u32string_view codePoints);

bool IsValid(std::string_view text);
// The same text with every malformed byte replaced by U+FFFD.
std::string Sanitize(std::string_view text);

// Number of code points, counting each malformed byte as one.
std::size_t Length(std::string_view text);

// The longest prefix of at most `maxBytes` bytes that does not cut a code point in two.
std::string_view TruncateBytes(std::string_view text, std::size_t maxBytes);
// The first `maxCodePoints` code points (malformed bytes count as one each, and are kept as they are).
std::string_view TruncateCodePoints(std::string_view text, std::size_t maxCodePoints);

}  // namespace Engine::Utf8
