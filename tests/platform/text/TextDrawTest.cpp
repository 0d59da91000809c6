#include "platform/render/CanvasTransform.h"
#include "platform/render/RenderFixture.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

class TextDrawTest : public RenderTest {
  protected:
    // Draws the markup with its box's top left at `topLeft` on the canvas, as a label does.
    Image Draw(std::string_view markup, glm::vec2 topLeft, float size) {
        Font* font = Font::Default();
        EXPECT_NE(font, nullptr);
        TextLayoutOptions o;
        o.size = size;
        layout_ = LayoutText(ParseRichText(markup), *font, o);
        topLeft_ = topLeft;
        return Frame([&](Painter& p) {
            SharedTexture atlas = font->Texture();
            for (const GlyphQuad& g : layout_.glyphs) {
                Rect r{topLeft.x + g.rect.x, topLeft.y + g.rect.y, g.rect.w, g.rect.h};
                p.DrawSprite({atlas, g.region, {}}, r, g.color);
            }
        });
    }
    // The image pixel at the middle of glyph i.
    glm::ivec4 Middle(const Image& shot, std::size_t i) const {
        const Rect& r = layout_.glyphs.at(i).rect;
        glm::vec2 px = CanvasTransform::Fit(shot.width, shot.height)
                           .ToImagePixel(topLeft_ + glm::vec2(r.x + r.w * 0.5f, r.y + r.h * 0.5f));
        return PixelAt(shot, static_cast<int>(px.x), static_cast<int>(px.y));
    }

    TextLayout layout_;
    glm::vec2 topLeft_{0.0f};
};

TEST_F(TextDrawTest, GlyphsReachTheScreenInTheirColours) {
    Image shot = Draw("●<color=red>●</color>", {100, 1800}, 200);
    ASSERT_EQ(layout_.glyphs.size(), 2u);
    EXPECT_TRUE(Near(Middle(shot, 0), {255, 255, 255}));
    EXPECT_TRUE(Near(Middle(shot, 1), {255, 0, 0}));
    glm::vec2 gap = CanvasTransform::Fit(shot.width, shot.height).ToImagePixel({100 + 200, 1800 - 300});
    EXPECT_FALSE(Near(PixelAt(shot, static_cast<int>(gap.x), static_cast<int>(gap.y)), {255, 255, 255}))
        << "below the line the sky shows";
}

TEST_F(TextDrawTest, AGrownAtlasStillDrawsEarlierGlyphs) {
    // A font opened afresh, with room to grow: earlier tests in this process may have filled the one they used.
    Font::ResetDefault();
    Draw("●", {100, 1800}, 200);
    Font& font = *Font::Default();
    int height = font.Atlas().height;
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) font.Glyph(c, 96, false);
    ASSERT_GT(font.Atlas().height, height);
    Image shot = Draw("●★", {100, 1800}, 200);
    EXPECT_TRUE(Near(Middle(shot, 0), {255, 255, 255}));
    EXPECT_TRUE(Near(Middle(shot, 1), {255, 255, 255}));
}

}  // namespace
