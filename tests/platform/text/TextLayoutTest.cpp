#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/text/Font.h"
#include "platform/text/LineBreaking.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

using namespace Engine;

namespace {

// Latin letters are half an em wide and ideographs a whole one; each glyph's atlas region starts at its code point,
// so that a test can read back which glyphs landed on which line.
class GridFont final : public Font {
  public:
    FontMetrics Metrics(float size) const override { return {0.8f * size, 0.2f * size, 1.2f * size}; }
    float Advance(char32_t c, float size, bool) override { return LineBreaking::IsIdeographic(c) ? size : 0.5f * size; }
    bool HasGlyph(char32_t) const override { return true; }
    GlyphImage Glyph(char32_t c, float size, bool bold) override {
        return {{static_cast<float>(c), 0, 1, 1}, {0, 0, Advance(c, size, bold), 0.7f * size}};
    }
};

// The glyphs of each line, in order; blanks have no glyph.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines(layout.lines.size());
    for (const GlyphQuad& g : layout.glyphs)
        for (std::size_t i = 0; i < layout.lines.size(); ++i)
            if (g.rect.y == layout.lines[i].baseline) Utf8::Append(lines[i], static_cast<char32_t>(g.region.x));
    return lines;
}

TextLayout Lay(std::string_view markup, TextLayoutOptions o) {
    static GridFont font;
    return LayoutText(ParseRichText(markup), font, o);
}

TextLayoutOptions Box(float width, float height = 0, TextOverflow overflow = TextOverflow::Clip) {
    TextLayoutOptions o;
    o.size = 10;  // Latin letters 5 wide, ideographs 10
    o.width = width;
    o.height = height;
    o.overflow = overflow;
    return o;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, WrapsLatinAtBlanksAndBreaksLongWords) {
    TextLayout t = Lay("The quick brown fox", Box(50));
    EXPECT_EQ(LineTexts(t), (Lines{"Thequick", "brownfox"}));
    EXPECT_FLOAT_EQ(t.lines[0].width, 45) << "the blank at the wrap hangs";
    EXPECT_EQ(LineTexts(Lay("abcdefghijkl", Box(25))), (Lines{"abcde", "fghij", "kl"}));
    EXPECT_EQ(LineTexts(Lay("Hi incomprehensibilities", Box(40))), (Lines{"Hi", "incompre", "hensibil", "ities"}));
}

TEST(TextLayout, WrapsJapaneseBetweenCharactersWithLineBreakingRules) {
    const std::pair<const char*, Lines> cases[] = {
        {"あいうえおかきく", {"あいうえお", "かきく"}},
        {"あいうえお。かきくけこ", {"あいうえお。", "かきくけこ"}},      // 。 never starts a line: it hangs
        {"あいうえお・かきくけこ", {"あいうえ", "お・かきく", "けこ"}},  // ・ never starts one and does not hang
        {"あいうえお。」か", {"あいうえ", "お。」か"}},                  // nor does a mark with a bracket after it
        {"あいうえ「かき」", {"あいうえ", "「かき」"}},                  // 「 never ends one
        {"あいうえおっか", {"あいうえ", "おっか"}},                      // nor does a small kana
        {"HP回復", {"HP回復"}},
        {"回復Potions", {"回復", "Potions"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(LineTexts(Lay(text, Box(50))), lines) << text;

    // Every mark that may not begin a line stays with the letter before it; a comma or full stop hangs past the end.
    for (char32_t mark :
         std::u32string_view(U"、。，．・ー！？ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ）」』】〉》")) {
        std::string m = Utf8::Encode(std::u32string(1, mark));
        Lines hanging{"あいうえお" + m, "かき"}, carried{"あいうえ", "お" + m + "かき"};
        TextLayout laid = Lay("あいうえお" + m + "かき", Box(50));
        EXPECT_EQ(LineTexts(laid), LineBreaking::MayHang(mark) ? hanging : carried) << m;
        EXPECT_FALSE(laid.overflowed) << m;
    }
    // and every opening bracket goes down with the letter after it.
    for (char32_t mark : std::u32string_view(U"（「『【〈《")) {
        std::string m = Utf8::Encode(std::u32string(1, mark));
        EXPECT_EQ(LineTexts(Lay("あいうえ" + m + "かき", Box(50))), (Lines{"あいうえ", m + "かき"})) << m;
    }
    TextLayout tip = Lay("持っておきましょう。", Box(90));
    EXPECT_EQ(LineTexts(tip), (Lines{"持っておきましょう。"})) << "the full stop does not take う to a line of its own";
    EXPECT_FLOAT_EQ(tip.lines[0].width, 90) << "the hanging mark stands outside the width";

    // A full line makes room for the paragraph's last letter by closing up the blank halves of its brackets and
    // marks, so that the letter does not start a short last line.
    TextLayout closed = Lay("「あいう」えお", Box(60));
    EXPECT_EQ(LineTexts(closed), (Lines{"「あいう」えお"}));
    EXPECT_FLOAT_EQ(closed.lines[0].width, 60);
    EXPECT_FLOAT_EQ(closed.glyphs[1].rect.x, 5) << "the bracket's blank half before it closed up";
    EXPECT_FLOAT_EQ(closed.glyphs.back().rect.x, 50);
    EXPECT_EQ(LineTexts(Lay("「あ」いうましょう。", Box(80))), (Lines{"「あ」いうましょう。"}));
    EXPECT_EQ(LineTexts(Lay("「あいう」えおか", Box(60))), (Lines{"「あいう」え", "おか"})) << "only for the last";

    // Where nothing can close up, the last letter takes letters of the line before along rather than stand alone,
    // and never breaks a word that may not be broken to do it.
    const std::pair<const char*, Lines> alone[] = {
        {"あいうえおかきくけ", {"あいうえおかき", "くけ"}},
        {"あいうえおかきわ！", {"あいうえおか", "きわ！"}},
        {"あいうえおかきくう。", {"あいうえおかき", "くう。"}},
        {"あいうえおかきっく。", {"あいうえおか", "きっく。"}},  // っ does not begin the line
        {"あいうえおかきくけこさしすせそ", {"あいうえおかきく", "けこさしすせそ"}},
        {"あいう", {"あいう"}},
    };
    TextLayoutOptions wide = Box(80);
    for (const auto& [text, lines] : alone) EXPECT_EQ(LineTexts(Lay(text, wide)), lines) << text;

    TextLayout t = Lay("。。。。。。。", Box(30));
    for (const auto& line : LineTexts(t)) EXPECT_FALSE(line.empty()) << "a run of closing marks still moves on";
}

TEST(TextLayout, KeepsRunsOfBlanks) {
    TextLayout t = Lay("a   b", Box(0));
    ASSERT_EQ(t.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(t.glyphs[1].rect.x, 20);
    EXPECT_FLOAT_EQ(Lay("  a", Box(0)).glyphs[0].rect.x, 10);
    EXPECT_FLOAT_EQ(Lay("a\tb", Box(0)).glyphs[1].rect.x, 25);
}

TEST(TextLayout, LinesRunDownwardsFromTheTopOfTheBox) {
    TextLayoutOptions o = Box(0);
    o.lineSpacing = 1.5f;
    TextLayout t = Lay("ab\n<size=20>cd</size>\n", o);
    ASSERT_EQ(t.lines.size(), 3u) << "a closing line break leaves an empty line";
    EXPECT_FLOAT_EQ(t.lines[0].baseline, -8);
    EXPECT_FLOAT_EQ(t.lines[1].baseline, -18 - 16);
    EXPECT_FLOAT_EQ(t.size.y, 18 + 36 + 12);
    EXPECT_FLOAT_EQ(t.size.x, 20);
    EXPECT_FLOAT_EQ(t.glyphs[2].rect.w, 10) << "an absolute size";
    EXPECT_TRUE(Lay("", o).lines.empty());
}

TEST(TextLayout, AlignsEachLine) {
    TextLayoutOptions o = Box(100);
    o.align = TextAlign::Center;
    TextLayout t = Lay("ab\n<align=right>cd\n<align=left>ef", o);
    ASSERT_EQ(t.lines.size(), 3u);
    EXPECT_FLOAT_EQ(t.lines[0].x, 45);
    EXPECT_FLOAT_EQ(t.lines[1].x, 90);
    EXPECT_FLOAT_EQ(t.lines[2].x, 0);
    EXPECT_FLOAT_EQ(t.glyphs[2].rect.x, 90);
}

TEST(TextLayout, EndsWithAnEllipsisWhenCut) {
    TextLayoutOptions o = Box(30, 0, TextOverflow::Ellipsis);
    o.wrap = false;
    TextLayout t = Lay("abcdefghij", o);
    EXPECT_EQ(LineTexts(t), (Lines{"abcde…"}));
    EXPECT_TRUE(t.overflowed);
    EXPECT_LE(t.size.x, 30);

    TextLayout two = Lay("one two three four five", Box(40, 25, TextOverflow::Ellipsis));
    EXPECT_EQ(LineTexts(two), (Lines{"onetwo", "three…"}));
    TextLayout fits = Lay("one two", Box(40, 25, TextOverflow::Ellipsis));
    EXPECT_EQ(LineTexts(fits), (Lines{"onetwo"}));
    EXPECT_FALSE(fits.overflowed);
}

TEST(TextLayout, ShrinksToFitOrClips) {
    TextLayoutOptions o = Box(25, 0, TextOverflow::Shrink);
    o.wrap = false;
    TextLayout t = Lay("abcdefghij", o);
    EXPECT_NEAR(t.scale, 0.5f, 0.01f);
    EXPECT_LE(t.size.x, 25.01f);
    EXPECT_FALSE(t.overflowed);

    TextLayout wrapped = Lay("one two three four", Box(40, 24, TextOverflow::Shrink));
    EXPECT_LT(wrapped.scale, 1.0f);
    EXPECT_LE(wrapped.size.y, 24.01f);

    TextLayout clipped = Lay("one two three four", Box(40, 24, TextOverflow::Clip));
    EXPECT_EQ(clipped.lines.size(), 3u);
    EXPECT_TRUE(clipped.overflowed);
}

TEST(TextLayout, PlacesSpritesOnTheLine) {
    std::map<std::string, Sprite, std::less<>> sprites;
    sprites["fire"].region = {0, 0, 20, 10};
    SetInlineSpriteLookup([&](std::string_view name) -> std::optional<Sprite> {
        auto it = sprites.find(name);
        return it == sprites.end() ? std::nullopt : std::optional(it->second);
    });
    int missing = MissingCount();
    TextLayout t = Lay("a<sprite name=fire>b<sprite name=nope>c", Box(0));
    ASSERT_EQ(t.sprites.size(), 1u);
    const Rect& r = t.sprites[0].rect;
    EXPECT_FLOAT_EQ(r.x, 5);
    EXPECT_FLOAT_EQ(r.h, 10) << "as tall as the letters";
    EXPECT_FLOAT_EQ(r.w, 20) << "as wide as its picture's shape says";
    EXPECT_FLOAT_EQ(r.y, t.lines[0].baseline - 2);
    EXPECT_FLOAT_EQ(t.glyphs[1].rect.x, 25);
    EXPECT_FLOAT_EQ(t.glyphs[2].rect.x, 30) << "an unknown sprite takes no room";
    Lay("<sprite name=nope>", Box(0));
    EXPECT_EQ(MissingCount(), missing + 1);

    // The blanks written after a picture are one narrow gap (a quarter em), and the picture wraps with the value
    // after it; blanks elsewhere keep their width.
    TextLayout value = Lay("ab <sprite name=fire>     12 cd", Box(0));
    ASSERT_EQ(value.sprites.size(), 1u);
    EXPECT_FLOAT_EQ(value.sprites[0].rect.x, 15);
    EXPECT_FLOAT_EQ(value.glyphs[2].rect.x, 37.5f) << "the picture's 20 and the gap of 2.5";
    EXPECT_FLOAT_EQ(value.glyphs[4].rect.x, 52.5f) << "a blank after the value is a blank";
    TextLayout wrapped = Lay("abc <sprite name=fire>     12", Box(40));
    EXPECT_EQ(LineTexts(wrapped), (Lines{"abc", "12"}));
    EXPECT_FLOAT_EQ(wrapped.sprites[0].rect.y, wrapped.lines[1].baseline - 2) << "on the value's line";
    EXPECT_FLOAT_EQ(wrapped.sprites[0].rect.x, 0);
    SetInlineSpriteLookup(nullptr);
}

// Markup pieces, whole and broken, glued at random: whatever comes in, layout ends and keeps to its box.
TEST(TextLayout, ArbitraryMarkupStaysInItsBox) {
    const char* pieces[] = {"a",
                            "word ",
                            "  ",
                            "あ",
                            "。",
                            "「",
                            "\n",
                            "<b>",
                            "</b>",
                            "<color=red>",
                            "</color>",
                            "<size=200%>",
                            "<size=5>",
                            "</size>",
                            "<align=right>",
                            "<sprite name=x>",
                            "<",
                            ">",
                            "<color=",
                            "\xFF",
                            "\xE3\x81",
                            "…",
                            "\t",
                            "<br>"};
    Random random(77);
    for (int n = 0; n < 300; ++n) {
        std::string markup;
        int count = random.Range(0, 30);
        for (int i = 0; i < count; ++i) markup += pieces[random.Range(0, static_cast<int>(std::size(pieces)))];
        for (TextOverflow overflow : {TextOverflow::Clip, TextOverflow::Ellipsis, TextOverflow::Shrink}) {
            TextLayoutOptions o = Box(60, 40, overflow);
            o.wrap = random.Range(0, 4) != 0;
            TextLayout t = Lay(markup, o);
            SCOPED_TRACE(fmt::format("{} wrap={} overflow={}", markup, o.wrap, static_cast<int>(overflow)));
            EXPECT_LE(t.glyphs.size(), Utf8::Length(markup) + 3);
            // Clip keeps everything, and so does Shrink where even the smallest scale is too big.
            if (overflow == TextOverflow::Clip || (overflow == TextOverflow::Shrink && t.overflowed)) continue;
            for (const LineMetrics& line : t.lines) EXPECT_LE(line.x + line.width, 60.02f);
            if (!t.overflowed) {
                EXPECT_LE(t.size.y, 40.02f);
            }
        }
    }
}

}  // namespace
