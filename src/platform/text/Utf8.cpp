/*
 * Reads and writes UTF-8 one code point at a time. DecodeAt holds all the rules of decoding, and
 * Decode, IsValid, Length and both truncations walk the text by adding the length it returns.
 * Append is the counterpart for writing, which Encode repeats; Sanitize chains Decode and Encode.
 */
#include "platform/text/Utf8.h"

namespace Engine::Utf8 {

namespace {

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

// At or past the end the length is 0, so a loop must test pos against the size itself or it would
// stand still.
Step DecodeAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return {kReplacement, 0};
    const auto b0 = static_cast<unsigned char>(text[pos]);
    if (b0 < 0x80) return {b0, 1};

    // The lead byte fixes the length and the smallest value allowed, which rules out overlong forms.
    std::size_t length;
    char32_t value;
    char32_t minimum;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, value = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, value = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, value = b0 & 0x07, minimum = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    // pos is below the size here, so the subtraction cannot wrap. Only one byte is consumed, so E2
    // 82 at the end of a text gives two replacements, one for each byte.
    if (text.size() - pos < length) return {kReplacement, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(b)) return {kReplacement, 1};
        // Each continuation byte adds six bits: C3 A9 starts with value 3 and ends as (3 << 6) |
        // 0x29 = 0xE9.
        value = (value << 6) | (b & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {kReplacement, 1};
    return {value, length};
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so this is enough room.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        Step s = DecodeAt(text, pos);
        out.push_back(s.codePoint);
        pos += s.length;
    }
    return out;
}

void Append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) Append(out, c);
    return out;
}

bool IsValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        Step s = DecodeAt(text, pos);
        // A genuine U+FFFD in the text takes three bytes; a replacement for a bad byte takes one.
        if (s.codePoint == kReplacement && s.length == 1) return false;
        pos += s.length;
    }
    return true;
}

// The result can be longer than the input: one bad byte becomes the three bytes of U+FFFD.
std::string Sanitize(std::string_view text) {
    return Encode(Decode(text));
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) pos += DecodeAt(text, pos).length;
    return count;
}

// The result is a view into the storage of text. With "aé" and maxBytes 2, end reaches 1 after the
// first letter; the second would end at 3, so "a" is returned.
std::string_view TruncateBytes(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t next = end + DecodeAt(text, end).length;
        if (next > maxBytes) break;
        end = next;
    }
    return text.substr(0, end);
}

std::string_view TruncateCodePoints(std::string_view text, std::size_t maxCodePoints) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < maxCodePoints && end < text.size(); ++n) end += DecodeAt(text, end).length;
    return text.substr(0, end);
}

}  // namespace Engine::Utf8
