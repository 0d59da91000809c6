/*
 * Checks how ParseRichText splits markup into styled runs, what it leaves as written, and how it
 * treats malformed bytes. Describe turns the runs into one line of text, so that a table row can
 * set markup beside the expected result. Styles at their default are left out there, so one that
 * leaks into a later run shows up as extra text.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/text/RichText.h"
#include "platform/text/Utf8.h"

using namespace Engine;

namespace {

// One run as "color/bold/size/align:text", with only what differs from plain text written.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        if (!out.empty()) out += " | ";
        // Adding 0.5 before the cut to int rounds to the nearest byte, so an alpha read from 80
        // comes out as 80 again.
        if (r.color != glm::vec4(1.0f))
            out += fmt::format("#{:02x}{:02x}{:02x}{:02x} ", int(r.color.r * 255 + 0.5f), int(r.color.g * 255 + 0.5f),
                               int(r.color.b * 255 + 0.5f), int(r.color.a * 255 + 0.5f));
        if (r.bold) out += "b ";
        // x marks a factor and u an absolute size: 150% gives 1.5x and 40 gives 40u. An absolute
        // size of 1 is written too, since it is not the default.
        if (r.size != 1.0f || !r.sizeRelative) out += fmt::format("{}{} ", r.size, r.sizeRelative ? "x" : "u");
        if (r.align) out += r.align == TextAlign::Center ? "center " : r.align == TextAlign::Right ? "right " : "left ";
        out += r.sprite.empty() ? Utf8::Encode(r.text) : "sprite=" + r.sprite;
    }
    return out;
}

TEST(RichText, ReadsTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"<color=red>unclosed", "#ff0000ff unclosed"},
        {"a<color=\"#00ff0080\">b</color>c", "a | #00ff0080 b | c"},
        {"<color=#FFEB04>★★</color>", "#ffeb04ff ★★"},
        {"<COLOR='Blue'>x", "#0000ffff x"},
        {"<color=blue>1<color=red>2</color>3</color>4", "#0000ffff 1 | #ff0000ff 2 | #0000ffff 3 | 4"},
        {"</color>a", "a"},
        {"<b>bold</b> not", "b bold |  not"},
        {"one<br>two\nthree\\nfour", "one\ntwo\nthree\nfour"},
        {"<size=40>big</size>small", "40u big | small"},
        {"<size=\"150%\">up", "1.5x up"},
        {"<align=center>Title", "center Title"},
        {"<sprite name=fire>     12", "sprite=fire |      12"},
        {"<color=green><sprite name=\"ice\">", "#00ff00ff sprite=ice"},
        {"a   b  ", "a   b  "},
    };
    for (auto [markup, expected] : cases) EXPECT_EQ(Describe(ParseRichText(markup)), expected) << markup;
}

TEST(RichText, KeepsWhatIsNoTagAsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"<foo>bar</foo>", "<foo>bar</foo>"},
        {"<color=nosuch>x", "<color=nosuch>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<color=#12345g>x", "<color=#12345g>x"},
        {"<size=abc>x<size=-3>", "<size=abc>x<size=-3>"},
        {"<align=middle>", "<align=middle>"},
        {"<sprite>", "<sprite>"},
        {"<sprite name=>", "<sprite name=>"},
        {"a < b > c", "a < b > c"},
        {"1 <b", "1 <b"},
        {"<<b>x", "< | b x"},
        {"C:\\path", "C:\\path"},
    };
    // A refused tag does not spoil what follows it: of two opening brackets before a b, the first
    // stays text and the second still begins the bold tag.
    for (auto [markup, expected] : cases) EXPECT_EQ(Describe(ParseRichText(markup)), expected) << markup;
}

TEST(RichText, ReplacesMalformedBytes) {
    // Each bad byte becomes one U+FFFD: E6 97 is a three-byte letter cut short and gives two. C0
    // is no colour, so that tag stays text.
    std::vector<TextRun> runs = ParseRichText("\xFF<b>\xE6\x97</b><color=\xC0>");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, U"\uFFFD");
    EXPECT_EQ(runs[1].text, U"\uFFFD\uFFFD");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, U"<color=\uFFFD>");
}

TEST(RichText, StartsFromTheGivenStyle) {
    TextStyle style{{0.5f, 0.5f, 0.5f, 1.0f}, true};
    // The first closing tag takes red off; the second finds only the given style and leaves it.
    std::vector<TextRun> runs = ParseRichText("a<color=red>b</color></color>c", style);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[2].color, style.color) << "the base colour is never popped";
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(Describe(PlainText("<b>x</b>")), "<b>x</b>");
}

}  // namespace
