/*
 * Answers, from fixed character tables and code ranges, where a line may end and which marks may
 * hang or close up. The functions keep no state; MayBreakBetween combines the others into the
 * decision for one pair of characters.
 */
#include "platform/text/LineBreaking.h"

#include <string_view>

namespace Engine::LineBreaking {

namespace {

constexpr std::u32string_view kNoStart =
    U"、。，．・：；？！゛゜ヽヾゝゞ々ー）］｝」』】〉》〕〙〗〟’”｠»‐゠–〜‼⁇⁈⁉…‥"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U"ｧｨｩｪｫｬｭｮｯｰ｡｣､･"
    U",.!?;:)]}%";
constexpr std::u32string_view kHanging = U"、。，．｡､";
constexpr std::u32string_view kHalfBlankAfter = U"、。，．）］｝」』】〉》〕";
constexpr std::u32string_view kHalfBlankBefore = U"（［｛「『【〈《〔";
constexpr std::u32string_view kNoEnd = U"（［｛「『【〈《〔〘〖〝‘“｟«｢([{";

}  // namespace

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Wider than its name: kana, Hangul and full-width forms count as well, so lines may also break
// between those.
bool IsIdeographic(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool MayNotStartLine(char32_t c) {
    return kNoStart.find(c) != std::u32string_view::npos;
}

bool MayNotEndLine(char32_t c) {
    return kNoEnd.find(c) != std::u32string_view::npos;
}

bool MayHang(char32_t c) {
    return kHanging.find(c) != std::u32string_view::npos;
}

int HalfBlankSide(char32_t c) {
    if (kHalfBlankAfter.find(c) != std::u32string_view::npos) return 1;
    if (kHalfBlankBefore.find(c) != std::u32string_view::npos) return -1;
    return 0;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after)) return false;  // the break comes after the last blank, which hangs
    // Tested before the blank rule, so "a )" does not break ahead of the bracket.
    if (MayNotStartLine(after)) return false;
    if (IsBlank(before)) return true;
    if (MayNotEndLine(before)) return false;
    // Two letters stay together, while a letter beside a kana may be parted. A sprite's 0 is in no
    // table and acts as a letter.
    return IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace Engine::LineBreaking
