/*
 * Checks the game's font from the file on disk up to wrapped lines: finding its faces, drawing
 * glyphs into an atlas and laying out text in a box. A glyph's box is measured from the baseline
 * with y up, while its region says where its pixels lie in the atlas; CoverageOf reads that region
 * to tell how much was drawn. Font::Default() is shared by these tests, so the one that changes
 * its path has to put it back.
 */
#include <gtest/gtest.h>

#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

using namespace Engine;

namespace {

// The game's font comes with the system's packages; these tests read it where the game would find it.
Font& GameFont() {
    Font* font = Font::Default();
    if (!font) ADD_FAILURE() << "the game's font is not installed";
    return *font;
}

// Adds up the alpha bytes inside a region. In an atlas 2 pixels wide, pixel (1, 1) has its alpha
// at (1 * 2 + 1) * 4 + 3 = 15. A region of no width gives 0.
int CoverageOf(const Font& font, const Rect& region) {
    const Image& atlas = font.Atlas();
    int sum = 0;
    for (int y = static_cast<int>(region.y); y < static_cast<int>(region.y + region.h); ++y)
        for (int x = static_cast<int>(region.x); x < static_cast<int>(region.x + region.w); ++x)
            sum += atlas.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.width) +
                               static_cast<std::size_t>(x)) *
                                  4 +
                              3];
    return sum;
}

TEST(TrueTypeFont, IsFoundWithItsBoldFace) {
    std::filesystem::path regular = FindSystemFont("BIZUDGothic-Regular.ttf");
    ASSERT_FALSE(regular.empty());
    EXPECT_TRUE(std::filesystem::exists(regular.parent_path() / "BIZUDGothic-Bold.ttf"));
    EXPECT_TRUE(FindSystemFont("NoSuchFont-Regular.ttf").empty());
    Font::SetDefaultPath("/nonexistent/Font-Regular.ttf");
    Font::ResetDefault();
    EXPECT_EQ(Font::Default(), nullptr);
    // An empty path brings the game's font back; without this, the tests that follow would get a
    // null font.
    Font::SetDefaultPath({});
    Font::ResetDefault();
    EXPECT_NE(Font::Default(), nullptr);
}

TEST(TrueTypeFont, HasJapaneseAndTheGamesSymbols) {
    Font& font = GameFont();
    for (char32_t c : std::u32string(U"Aあア漢★→♪●…、「」"))
        EXPECT_TRUE(font.HasGlyph(c)) << "U+" << std::hex << static_cast<unsigned>(c);
}

TEST(TrueTypeFont, PlacesGlyphsOnTheBaseline) {
    Font& font = GameFont();
    FontMetrics m = font.Metrics(64);
    EXPECT_GT(m.ascent, 40);
    EXPECT_GT(m.descent, 5);
    EXPECT_GE(m.lineHeight, m.ascent + m.descent - 1);

    GlyphImage a = font.Glyph(U'A', 64, false);
    EXPECT_NEAR(a.box.y, 0, 1.5f) << "a capital stands on the baseline";
    EXPECT_GT(a.box.y + a.box.h, 35);
    EXPECT_LT(a.box.y + a.box.h, m.ascent + 1);
    EXPECT_LT(font.Glyph(U'g', 64, false).box.y, -5) << "a descender hangs below it";
    EXPECT_GT(CoverageOf(font, a.region), 0);
    EXPECT_EQ(font.Glyph(U' ', 64, false).region.w, 0) << "a blank takes no room in the atlas";

    EXPECT_FLOAT_EQ(font.Advance(U'A', 40, false), 2 * font.Advance(U'A', 20, false));
    EXPECT_NEAR(font.Advance(U'漢', 40, false), 40, 1) << "ideographs are one em wide";
    GlyphImage bold = font.Glyph(U'W', 64, true);
    GlyphImage regular = font.Glyph(U'W', 64, false);
    // Worked in whole numbers: a regular coverage of 1000 asks for more than 1100 in bold.
    EXPECT_GT(CoverageOf(font, bold.region), CoverageOf(font, regular.region) * 11 / 10);
}

TEST(TrueTypeFont, AtlasGrowsWithoutMovingGlyphs) {
    Font& font = GameFont();
    GlyphImage first = font.Glyph(U'あ', 96, false);
    int coverage = CoverageOf(font, first.region);
    int height = font.Atlas().height;
    // Enough large glyphs to overflow the atlas's present height. The region taken before must
    // still hold the same pixels afterwards.
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) font.Glyph(c, 96, false);
    EXPECT_GT(font.Atlas().height, height);
    EXPECT_EQ(CoverageOf(font, first.region), coverage);
    GlyphImage again = font.Glyph(U'あ', 96, false);
    EXPECT_EQ(again.region.x, first.region.x);
    EXPECT_EQ(again.region.y, first.region.y);
}

TEST(TrueTypeFont, WrapsJapaneseInANarrowBox) {
    Font& font = GameFont();
    const std::string text = "森の奥で、古い塔が静かに眠っている。扉を開けるには「星の鍵」が必要だ。";
    TextLayoutOptions o;
    o.size = 40;
    o.width = 300;
    TextLayout t = LayoutText(ParseRichText(text), font, o);
    // At about one em each, the 35 characters run to some 1400 units, which cannot fit in fewer
    // than four lines of 300.
    EXPECT_GE(t.lines.size(), 4u);
    for (const LineMetrics& line : t.lines) EXPECT_LE(line.width, 300.01f);
    EXPECT_EQ(t.glyphs.size(), Utf8::Length(text)) << "every character is drawn once";
    for (const GlyphQuad& g : t.glyphs) {
        EXPECT_GE(g.rect.x, -1);
        EXPECT_LE(g.rect.x + g.rect.w, 301);
        // Layout puts the top of the text at y 0 and runs downwards into negative y.
        EXPECT_LE(g.rect.y + g.rect.h, 0.5f);
    }
    EXPECT_NEAR(t.size.y, t.lines.size() * font.Metrics(40).lineHeight, 0.01f);
}

}  // namespace
