#pragma once

// Where lines may break: Latin text after blanks, Japanese and Chinese between any two characters, except that
// closing brackets, small kana and sentence marks never begin a line and opening brackets never end one.
namespace Engine::LineBreaking {

bool IsBlank(char32_t c);
bool IsIdeographic(char32_t c);
bool MayNotStartLine(char32_t c);
bool MayNotEndLine(char32_t c);
// A Japanese comma or full stop that may hang past the end of a full line rather than take the word before it along
// to the next line.
bool MayHang(char32_t c);
// A full-width mark whose glyph fills half its box: the blank half after it (a closing mark, +1) or before it
// (an opening one, -1) may close up to fit a full line; 0 for any other character.
int HalfBlankSide(char32_t c);
// Whether a line may end between `before` and `after`. A sprite counts as a letter (pass 0 for it).
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace Engine::LineBreaking
