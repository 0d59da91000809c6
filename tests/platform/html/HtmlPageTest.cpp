/*
 * Loads small HTML strings, lays them out at a given width and checks the resulting text boxes,
 * links and drawing. A page must be loaded and then laid out before its boxes, height, taps or
 * drawing are asked for. Box positions and taps use page coordinates with y growing downwards,
 * while drawing converts to a canvas where y grows upwards. The Japanese tests sweep or narrow the
 * width to force line breaks and then work out the lines from the boxes' y values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/html/HtmlPage.h"
#include "platform/text/Font.h"
#include "platform/text/LineBreaking.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UiTestSupport.h"

using namespace Engine;

namespace {

// Joins the texts of boxes from up to but not including to. An end beyond the list is cut to its
// size, so a large to is allowed.
std::string Joined(const std::vector<Html::TextBox>& boxes, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to && i < boxes.size(); ++i) s += boxes[i].text;
    return s;
}

// Gives the first box whose whole text equals the word, or null. The pointer leads into the vector
// passed in, so callers keep that vector in a local for as long as they use the result.
const Html::TextBox* Find(const std::vector<Html::TextBox>& boxes, std::string_view word) {
    auto it = std::find_if(boxes.begin(), boxes.end(), [&](const Html::TextBox& b) { return b.text == word; });
    return it == boxes.end() ? nullptr : &*it;
}

// Every channel must differ by less than 0.01, which is about two and a half steps of a 0 to 255
// colour.
bool Near(const glm::vec4& a, const glm::vec4& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(0.01f)));
}

}  // namespace

TEST(HtmlPage, LaysOutHeadingsParagraphsListsAndLinksInOrderInTheThemeColours) {
    Html::Page page;
    page.Load(R"(<html><head><title>Camp</title><style>p { margin: 0 }</style></head><body>
        <h1>Camp</h1><p>Rest here.</p><ul><li>Fire</li><li>Tent</li></ul><p><a href="map.html">Map</a></p>
        </body></html>)");
    page.Layout(1000);
    auto texts = page.Texts();
    const Html::TextBox* title = Find(texts, "Camp");
    const Html::TextBox* rest = Find(texts, "Rest");
    const Html::TextBox* fire = Find(texts, "Fire");
    const Html::TextBox* tent = Find(texts, "Tent");
    const Html::TextBox* link = Find(texts, "Map");
    // Find gives null for a word that is not there, so this has to stop the test before the
    // pointers are used.
    ASSERT_TRUE(title && rest && fire && tent && link);
    // Each block below the one before it.
    EXPECT_LT(title->rect.y + title->rect.h, rest->rect.y + 1);
    EXPECT_LT(rest->rect.y, fire->rect.y);
    EXPECT_LT(fire->rect.y, tent->rect.y);
    EXPECT_LT(tent->rect.y, link->rect.y);
    // List items are indented; the heading is larger and bold.
    EXPECT_GT(fire->rect.x, rest->rect.x + 20);
    EXPECT_GT(title->size, rest->size);
    EXPECT_TRUE(title->bold);
    const auto& theme = Ui::Theme::Get();
    EXPECT_TRUE(Near(title->color, theme.Color("goldLight")));
    EXPECT_TRUE(Near(rest->color, theme.Color("parchment")));
    EXPECT_TRUE(Near(link->color, theme.Color("goldLight")));
    EXPECT_GE(page.Height(), link->rect.y + link->rect.h);
    // The title is no text of the page.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](auto& b) { return b.text == "Camp"; }), 1);
}

TEST(HtmlPage, WrapsJapaneseBetweenKana) {
    // Without the font the glyph widths that decide the breaks are not there to test, so the test
    // is skipped and does not fail.
    if (!Font::Default()) GTEST_SKIP() << "the game's font is not installed";
    // Hiragana only: no blank and no kanji, so only a break between kana can wrap it.
    std::string line = "ゆっくりあるいてまっぷをみまわしてみましょうたからばこがみつかるかもしれません";
    Html::Page page;
    page.Load("<p>" + line + "</p>");
    page.Layout(400);
    auto texts = page.Texts();
    ASSERT_GT(texts.size(), 1u);
    // Joining all boxes in order must give back the input byte for byte, which shows that breaking
    // adds no hyphen or blank.
    EXPECT_EQ(Joined(texts, 0, texts.size()), line) << "nothing lost or doubled";
    // Gathers the furthest right edge of any box and the top of the lowest line, to be held
    // against the width and the first line's top.
    float right = 0, top = texts.front().rect.y, bottom = top;
    for (const auto& t : texts) {
        right = std::max(right, t.rect.x + t.rect.w);
        bottom = std::max(bottom, t.rect.y);
    }
    EXPECT_LE(right, 400 - 48 + 1) << "within the body's padding";
    // The last line must start more than 120 units below the first, so a single break is not
    // enough at this text size.
    EXPECT_GT(bottom, top + 3 * 40) << "several lines";
    // A small kana never starts a line.
    for (std::size_t i = 1; i < texts.size(); ++i)
        if (texts[i].rect.y > texts[i - 1].rect.y) {
            // A kana takes three bytes in UTF-8, so the first three bytes are the line's first
            // character.
            EXPECT_NE(texts[i].text.substr(0, 3), "ょ");
        }
}

TEST(HtmlPage, MarksStayOnTheLineBeforeThemAtEveryWidth) {
    if (!Font::Default()) GTEST_SKIP() << "the game's font is not installed";
    struct Case {
        const char* html;
        const char* text;  // what the page shows, without its tags
        // The sweep starts here, since below it a word wider than its line would run past the end
        // whatever the breaking does.
        int narrowest;     // where the longest word still fits a line, with the body's padding
    };
    const Case cases[] = {
        {"<p>苦しいときは逃げて、強くなってから出直しましょう。</p>",
         "苦しいときは逃げて、強くなってから出直しましょう。", 240},
        // Marks right after bold text or a link are text of their own, after another element.
        {"<p>まわりより<b>強敵</b>。<b>次</b>、<b>名前</b>：<a href=\"x.html\">目次</a>。「<b>鍵</b>」です。</p>",
         "まわりより強敵。次、名前：目次。「鍵」です。", 240},
        {"<ul><li>剣はスキル「鋭刃」でクリティカルが出やすくなります。</li></ul>",
         "剣はスキル「鋭刃」でクリティカルが出やすくなります。", 240},
        {"<p>Open the <b>map</b>, then <b>walk</b>. Look (<b>left</b>).</p>", "Openthemap,thenwalk.Look(left).", 240},
    };
    for (const Case& c : cases) {
        // Set once a mark is seen past the edge at any width of this case, and checked after the
        // sweep.
        bool hung = false;
        // Steps of 3 from 240 to 900 give 221 widths, so the breaks fall at many different places
        // in the same text.
        for (int width = c.narrowest; width <= 900; width += 3) {
            SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(width));
            Html::Page page;
            page.Load(c.html);
            page.Layout(static_cast<float>(width));
            auto texts = page.Texts();
            // Blanks are boxes of their own and are left out here, which is why the English case's
            // expected text has none.
            std::string shown;
            for (const auto& t : texts)
                if (t.text != " ") shown += t.text;
            ASSERT_EQ(shown, c.text) << "nothing lost or doubled";
            // At width 240 the edge lies at 192. The checks below allow one unit more for
            // rounding.
            float edge = static_cast<float>(width) - 48;  // inside the body's padding
            // Index of the box that begins the last line. It stays 0 while all boxes are on one
            // line.
            std::size_t lastLine = 0;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const Html::TextBox& t = texts[i];
                char32_t first = Utf8::Decode(t.text).front();
                // A box of width 0 is taken as a mark for which the layout reserved no room. Its
                // visible extent is estimated from the text size below.
                bool marks = t.rect.w == 0;
                // Boxes come in reading order, so a y more than one unit larger than the previous
                // box's means a new line has begun.
                if (i > 0 && t.rect.y > texts[i - 1].rect.y + 1) {
                    EXPECT_FALSE(LineBreaking::MayNotStartLine(first)) << t.text << " begins a line";
                    // A blank carried over from the line before would push this box to the right
                    // of the paragraph's start.
                    EXPECT_NEAR(t.rect.x, texts[0].rect.x, 1) << t.text << " begins its line where the first does";
                    lastLine = i;
                } else if (i > 0 && LineBreaking::IsIdeographic(first) && texts[i - 1].rect.w > 0) {
                    // Japanese runs on without gaps, but for the room of a mark that took none.
                    EXPECT_NEAR(t.rect.x, texts[i - 1].rect.x + texts[i - 1].rect.w, 1) << t.text << " after a gap";
                }
                // Only the marks that take no room may stand past the end, and by no more than their own width.
                if (marks) {
                    EXPECT_LE(t.rect.x, edge + 1) << t.text;
                    // Half the text size stands for the mark's visible width. With the edge at 192
                    // and size 40, a mark at 180 reaches 200, beyond 193, and counts as hanging.
                    hung = hung || t.rect.x + t.size * 0.5f > edge + 1;
                } else {
                    EXPECT_LE(t.rect.x + t.rect.w, edge + 1) << t.text << " past the end";
                }
            }
            // A Japanese paragraph's last letter does not stand alone on its line.
            std::u32string last;
            // The loop condition keeps last empty when there is only one line, so a short
            // paragraph is not held to the rule.
            for (std::size_t i = lastLine; lastLine > 0 && i < texts.size(); ++i) last += Utf8::Decode(texts[i].text);
            if (!last.empty() && LineBreaking::IsIdeographic(last.front())) {
                // Counts only characters that may begin a line, so marks do not help: "す。" counts
                // one letter and fails, "ます。" counts two and passes.
                auto letters = std::count_if(last.begin(), last.end(),
                                             [](char32_t l) { return !LineBreaking::MayNotStartLine(l); });
                EXPECT_GE(letters, 2) << Utf8::Encode(last);
            }
        }
        // Without this the sweep could pass with no hanging mark ever met, and the checks on marks
        // would prove nothing.
        EXPECT_TRUE(hung) << c.text << ": at some width a mark stands past the end of its line";
    }
}

TEST(HtmlPage, AMarkAfterAnElementKeepsTheBlankAfterIt) {
    // The same words with and without an element before the mark stand in the same places.
    auto xOf = [](const std::string& html, std::string_view word) {
        Html::Page page;
        page.Load(html);
        page.Layout(1000);
        for (const auto& t : page.Texts())
            if (t.text == word) return t.rect.x;
        // The recorded failure matters because both sides of a comparison could return 0 and look
        // equal.
        ADD_FAILURE() << "no " << word << " in " << html;
        return 0.0f;
    };
    // The span makes the mark a separate piece of text. A lost or doubled blank after it would
    // shift the next word against the plain version.
    EXPECT_FLOAT_EQ(xOf("<p><span>map</span>. Walk on.</p>", "Walk"), xOf("<p>map. Walk on.</p>", "Walk"));
    // The first pair has a blank after the mark and the second has none, so a blank must neither
    // vanish nor be made up.
    EXPECT_FLOAT_EQ(xOf("<p><span>地図</span>。 次へ</p>", "次へ"), xOf("<p>地図。 次へ</p>", "次へ"));
    EXPECT_FLOAT_EQ(xOf("<p><span>地図</span>。次へ</p>", "次へ"), xOf("<p>地図。次へ</p>", "次へ"));
}

TEST(HtmlPage, ATapOnALinkGivesItsAddressAndElsewhereNothing) {
    Html::Page page;
    // With padding and margins at zero the first line begins at the page's top, so the point {900,
    // 5} below lies level with it but to the right of its words.
    page.Load(R"(<body style="padding:0"><p style="margin:0">Read <a href="farm.html">the farm page</a></p>
                 <p style="margin:0"><a href="https://example.org/">Site</a></p></body>)");
    page.Layout(1000);
    auto texts = page.Texts();
    const Html::TextBox* farm = Find(texts, "farm");
    const Html::TextBox* read = Find(texts, "Read");
    const Html::TextBox* site = Find(texts, "Site");
    ASSERT_TRUE(farm && read && site);
    EXPECT_EQ(page.Tap(farm->rect.Center()), "farm.html");
    EXPECT_EQ(page.Tap(site->rect.Center()), "https://example.org/");
    // This word shares a line and a paragraph with the link, so the tap has to be matched to the
    // link's own text and not to its block.
    EXPECT_EQ(page.Tap(read->rect.Center()), std::nullopt);
    EXPECT_EQ(page.Tap({900, 5}), std::nullopt);
}

TEST(HtmlPage, DrawsBoxesOnTheCanvasYUpAndScaledAboutTheTopLeft) {
    Html::Page page;
    page.Load(R"(<body style="padding:0"><div style="margin:0 0 0 100px; width:200px; height:50px;
                 background-color:#ff0000"></div></body>)");
    page.Layout(1000);
    auto boxAt = [&](glm::vec2 scale) {
        Ui::Testing::RecordingPainter painter;
        // The second argument is the canvas point where the page's top left corner goes. The box's
        // left edge is 10 + 100 = 110 and its bottom is 1900 - 50 = 1850.
        page.Draw(painter, {10, 1900}, Rect{0, 0, 1080, 1920}, 1.0f, scale);
        for (const auto& call : painter.calls)
            if (call.kind == "fill" && call.color == glm::vec4(1, 0, 0, 1)) return call.rect;
        ADD_FAILURE() << "no red box";
        return Rect{};
    };
    Rect full = boxAt({1, 1});
    EXPECT_FLOAT_EQ(full.x, 110);
    EXPECT_FLOAT_EQ(full.y, 1850) << "the box hangs down from the top left";
    EXPECT_FLOAT_EQ(full.w, 200);
    EXPECT_FLOAT_EQ(full.h, 50);
    // Offsets and sizes both halve while the corner stays put: x is 10 + 50 = 60 and y is 1900 -
    // 25 = 1875.
    Rect half = boxAt({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(half.x, 60);
    EXPECT_FLOAT_EQ(half.y, 1875);
    EXPECT_FLOAT_EQ(half.w, 100);
    EXPECT_FLOAT_EQ(half.h, 25);
}
