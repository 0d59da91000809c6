#pragma once

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Painter.h"

namespace Engine::Html {

// Turns an image's address, as the page writes it, into a file to load; nothing leaves the image out.
using ImageResolver = std::function<std::optional<std::filesystem::path>(std::string_view src)>;

// A piece of text as the page shows it: page units from the page's top left, y down.
struct TextBox {
    std::string text;
    Rect rect;
    glm::vec4 color{1.0f};
    float size = 0;
    bool bold = false;
};

// One HTML page laid out with the game's font and style sheet, drawn with the painter. Page units are canvas units;
// positions inside the page run down from its top left, as the page's own boxes do. Text breaks between words, and
// Japanese between any two characters that the line-breaking rules allow, so kana wrap as kanji do.
class Page {
  public:
    Page();
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Parses the page, replacing any earlier one. Style sheets that it links are not read: the game's own applies.
    void Load(std::string_view html, ImageResolver resolveImage = {});
    bool Loaded() const;
    // The text of the page's <title>, empty when it has none.
    const std::string& Title() const;

    // Lays the page out at that width and makes the glyphs it will draw, so that drawing adds none.
    void Layout(float width);
    float Width() const;
    float Height() const;

    // Draws the page with its top left corner at `topLeft` (canvas units, y up), only what falls in `clip`, each page
    // unit `scale` canvas units.
    void Draw(Painter& painter, glm::vec2 topLeft, const Rect& clip, float opacity = 1.0f,
              glm::vec2 scale = glm::vec2(1.0f));
    // The text the page shows, in drawing order.
    std::vector<TextBox> Texts();
    // A tap at that point of the page: the address of the link it lands on, as the page writes it, or nothing.
    std::optional<std::string> Tap(glm::vec2 pagePoint);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine::Html
