/*
 * Checks labels from layout to drawing: the height they ask for at a given width, the text they
 * show as the language changes, how they cut a line that is too long, and how a gradient tints
 * their glyphs. Sizes are read back after a layout pass, while glyphs are counted and measured as
 * the sprite calls of a recording painter. The drawing tests need the default font and are skipped
 * without it.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/core/Object.h"
#include "platform/text/Font.h"
#include "platform/text/Localization.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetTree.h"

using namespace Engine;
using namespace Engine::Ui;
using Engine::Ui::Testing::UiTest;

namespace {

// It has 59 characters besides the spaces, well over the 40 glyphs the drawing test asks for.
constexpr const char* kSentence = "The old well at the edge of the marsh hums at night, and nobody knows why.";

// Makes a new root canvas on each call, so keep the reference when several widgets should share
// one.
Object& Screen() {
    Object& o = Object::Create("Screen");
    o.AddComponent<Canvas>();
    return o;
}

}  // namespace

TEST_F(UiTest, LabelsAskForTheHeightTheirTextNeedsAndFollowTheLanguage) {
    Object& screen = Screen();
    // The column has a fixed width and a height of 0, so any height it ends up with comes from the
    // label stretched across it.
    Object& narrow =
        Build::Column("Narrow").Size(400, 0).StretchChildren().Child(Build::Label("Text", kSentence)).Make(&screen);
    Object& wide =
        Build::Column("Wide").Size(1000, 0).StretchChildren().Child(Build::Label("Text", kSentence)).Make(&screen);
    UpdateLayout();
    float narrowHeight = narrow.Find("Text")->GetComponent<Widget>()->CanvasRect().h;
    float wideHeight = wide.Find("Text")->GetComponent<Widget>()->CanvasRect().h;
    float line = Theme::Get().body.fontSize;
    EXPECT_GE(wideHeight, line);
    EXPECT_GT(narrowHeight, wideHeight + line * 0.9f);  // at least one more line
    // The column grows with its label.
    EXPECT_FLOAT_EQ(narrow.GetComponent<Widget>()->CanvasRect().h, narrowHeight);

    Localization::Set(Language::English, "UI/yes", "Yes");
    Localization::Set(Language::Japanese, "UI/yes", "\xE3\x81\xAF\xE3\x81\x84");
    Localization::SetCurrent(Language::English);
    auto* label = narrow.Find("Text")->GetComponent<Label>();
    // From here the label holds a key, not a text: the language switch below changes what it
    // returns without another call on it.
    label->SetTerm("UI/yes");
    EXPECT_EQ(label->GetText(), "Yes");
    Localization::SetCurrent(Language::Japanese);
    EXPECT_EQ(label->GetText(), "\xE3\x81\xAF\xE3\x81\x84");
    Object& button = Build::Button("yes", "").Term("UI/yes").Make(&screen);
    // A button's words live in its child named Text; its own widget has none.
    EXPECT_EQ(button.GetComponent<Widget>()->Text(), "");
    EXPECT_EQ(button.Find("Text")->GetComponent<Label>()->GetText(), "\xE3\x81\xAF\xE3\x81\x84");
    // A plain text replaces the term, so the next language switch must leave it alone.
    label->SetText("Fixed");
    Localization::SetCurrent(Language::English);
    EXPECT_EQ(label->GetText(), "Fixed");
}

TEST_F(UiTest, LabelsDrawGlyphsAndCutWhatDoesNotFit) {
    if (!Font::Default()) GTEST_SKIP() << "the game's font is not installed";
    auto make = [](const char* name, Ui::Overflow overflow) {
        Object& o = Build::Label(name, kSentence).Size(300, 60).Wrap(false).Overflow(overflow).Make(&Screen());
        // With auto size off the box stays 300 x 60 instead of following the text, so the
        // unwrapped sentence really is too long for it.
        o.GetComponent<Label>()->SetAutoSize(false);
        return o.GetComponent<Label>();
    };
    make("Long", Ui::Overflow::Overflow);
    Testing::RecordingPainter all;
    DrawCanvases(all);
    std::size_t glyphs = all.Count("sprite");
    EXPECT_GT(glyphs, 40u);
    EXPECT_EQ(all.Count("push"), 0u);

    // Clears the first label away, or its glyphs would be counted with those of the cut one.
    World::Get().Reset();
    make("Cut", Ui::Overflow::Ellipsis);
    Testing::RecordingPainter cut;
    DrawCanvases(cut);
    // Cut to the box: fewer glyphs, none of them right of it, inside a clip.
    EXPECT_LT(cut.Count("sprite"), glyphs / 2);
    for (auto& c : cut.calls) {
        if (c.kind == "sprite") {
            // The 300 wide box is centred at 540, so its right edge is at 690; one unit is left as
            // slack.
            EXPECT_LE(c.rect.x + c.rect.w, 540 + 150 + 1);
        }
    }
}

TEST_F(UiTest, GradientLabelsColourEachGlyphByWhereItStands) {
    if (!Font::Default()) GTEST_SKIP() << "the game's font is not installed";
    Object& screen = Screen();
    // Both lines hold the same word, so a difference in colour comes from the position alone.
    Object& o = Build::Label("Detail", "Ancient\nAncient").Size(600, 300).Make(&screen);
    auto* label = o.GetComponent<Label>();
    label->SetAutoSize(false);
    const glm::vec4 white{1}, orange{1, 0.6f, 0, 1};
    label->SetGradient(white, white, orange, orange);
    Testing::RecordingPainter painter;
    DrawCanvases(painter);
    // The starting heights lose to any real glyph. The starting greens are the wrong way round on
    // purpose: if no glyph is drawn, 0 > 1 fails the test.
    float topGreen = 0, bottomGreen = 1, topY = -1, bottomY = 1e9f;
    for (auto& c : painter.calls) {
        if (c.kind != "sprite") continue;
        if (c.rect.y > topY) topY = c.rect.y, topGreen = c.color.g;
        if (c.rect.y < bottomY) bottomY = c.rect.y, bottomGreen = c.color.g;
    }
    // The upper line is nearer white, the lower nearer orange; blue fades out downwards.
    EXPECT_GT(topGreen, bottomGreen);
    // Green runs from 1 in white to 0.6 in orange, so these bounds say that the upper line is not
    // fully orange and the lower not fully white.
    EXPECT_GT(topGreen, 0.6f);
    EXPECT_LT(bottomGreen, 1.0f);
    label->ClearGradient();
    label->SetColor({0, 0, 1, 1});
    Testing::RecordingPainter plain;
    DrawCanvases(plain);
    for (auto& c : plain.calls) {
        if (c.kind == "sprite") {
            EXPECT_EQ(c.color, glm::vec4(0, 0, 1, 1));
        }
    }
}
