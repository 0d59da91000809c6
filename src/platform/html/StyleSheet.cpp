/*
 * Builds the style text that every page starts from, once, and hands out the same string from then
 * on. Fixed element rules come first, then rules filled in with theme colours that Hex turns into
 * CSS notation. The order matters: where two rules weigh the same in CSS the later one wins, so
 * the themed part can refine the fixed part, as it does for the colour of hr.
 */
#include "platform/html/StyleSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/Theme.h"

namespace Engine::Html {
namespace {

// Gives "#rrggbb" and drops the alpha. Each channel is clamped before scaling, so values outside 0
// to 1 cannot produce more than two digits: 0.5 becomes 127.5, rounds to 128 and prints as 80,
// while 1.2 prints as ff.
std::string Hex(const glm::vec4& c) {
    auto byte = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

// What elements are; sizes are canvas units, where body text is 40 high.
constexpr const char* kElements = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6, noframes,
ol, p, ul, center, dir, hr, menu, pre, header, footer, nav, section, article, aside, main, figure, figcaption
{ display: block; }
head, style, script, link, meta, title, base { display: none; }
li { display: list-item; }
img { display: inline-block; }
table { display: table; border-collapse: separate; border-spacing: 4px; }
tr { display: table-row; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
td, th { display: table-cell; padding: 8px; }
th { font-weight: bold; }
b, strong, th { font-weight: bold; }
i, em, cite, var { font-style: italic; }
br { display: block; }
pre { white-space: pre; }
ul, ol { padding-left: 64px; margin-top: 0; margin-bottom: 24px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { margin-bottom: 12px; }
p { margin-top: 0; margin-bottom: 28px; }
hr { border-top: 2px solid; margin: 32px 0; }
)";

}  // namespace

const std::string& DefaultStyleSheet() {
    // The lambda runs on the first call only, so the colours are those the theme holds at that
    // moment; a later change of theme does not reach this string.
    static const std::string sheet = [] {
        const Ui::Theme& theme = Ui::Theme::Get();
        // This part is copied without formatting, which is why its braces are single.
        std::string css = kElements;
        // This part goes through fmt, so a literal CSS brace is written doubled and a single pair
        // encloses a colour's name. A new colour needs a matching fmt::arg below.
        css += fmt::format(
            R"(
html {{ background-color: {slate}; }}
body {{ color: {parchment}; background-color: {slate}; font-size: 40px; line-height: 1.45; margin: 0;
        padding: 40px 48px 64px 48px; }}
h1 {{ color: {goldLight}; font-size: 64px; font-weight: bold; line-height: 1.2; margin: 0 0 32px 0;
      padding-bottom: 16px; border-bottom: 3px solid {gold}; }}
h2 {{ color: {gold}; font-size: 50px; font-weight: bold; line-height: 1.25; margin: 40px 0 20px 0; }}
h3 {{ color: {gold}; font-size: 44px; font-weight: bold; margin: 32px 0 16px 0; }}
h4, h5, h6 {{ color: {gold}; font-size: 40px; font-weight: bold; margin: 24px 0 12px 0; }}
a {{ color: {goldLight}; text-decoration: underline; }}
small, .note {{ color: {dim}; font-size: 34px; }}
hr {{ border-top-color: {edge}; }}
blockquote, .tip {{ background-color: {slateLight}; border-left: 8px solid {gold}; border-radius: 8px;
                    padding: 24px 32px; margin: 0 0 28px 0; }}
code {{ color: {goldLight}; }}
img {{ vertical-align: middle; }}
ul.topics {{ list-style-type: none; padding-left: 0; border-top: 2px solid {edge}; }}
ul.topics li {{ margin: 0; border-bottom: 2px solid {edge}; }}
ul.topics a {{ display: block; padding: 22px 8px; text-decoration: none; }}
)",
            fmt::arg("slate", Hex(theme.Color("slate"))), fmt::arg("parchment", Hex(theme.Color("parchment"))),
            fmt::arg("gold", Hex(theme.Color("gold"))), fmt::arg("goldLight", Hex(theme.Color("goldLight"))),
            fmt::arg("dim", Hex(theme.Color("parchmentDim"))), fmt::arg("edge", Hex(theme.Color("slateEdge"))),
            fmt::arg("slateLight", Hex(theme.Color("slateLight"))));
        return css;
    }();
    return sheet;
}

}  // namespace Engine::Html
