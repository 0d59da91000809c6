#pragma once

// Inside the HTML folder only: the one place that sees the layout library.

#include <litehtml.h>

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/html/HtmlPage.h"

namespace Engine {
class Font;
}

namespace Engine::Html {

// What one pass of drawing needs, handed to the library as its device context.
struct DrawTarget {
    Painter* painter = nullptr;  // nothing: a pass that only makes glyphs or collects text
    glm::vec2 topLeft{0.0f};     // canvas position of the page's top left
    glm::vec2 scale{1.0f};       // canvas units per page unit: a window that grows as it opens
    float opacity = 1.0f;
    std::vector<TextBox>* texts = nullptr;  // collects the text drawn, when set
};

// Answers the layout library in the game's terms: fonts are the game's font at a size and weight, text is measured
// and drawn glyph by glyph from its atlas, boxes are the painter's rectangles, images are textures of files that the
// resolver allows. Page units are canvas units.
class Container final : public litehtml::document_container {
  public:
    explicit Container(ImageResolver resolveImage) : resolveImage_(std::move(resolveImage)) {}

    void SetWidth(int width) { width_ = width; }
    // The address of the last link clicked since the last call, taken.
    std::optional<std::string> TakeClicked() { return std::exchange(clicked_, std::nullopt); }
    const std::string& Caption() const { return caption_; }

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override { return pt * 4 / 3; }
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override { return "game"; }
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override { caption_ = caption ? caption : ""; }
    void set_base_url(const litehtml::tchar_t*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    // Linked style sheets are never fetched: pages take the game's own.
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
    // Words end at blanks, and also wherever the line-breaking rules let a line end inside a run of letters, which
    // is between most Japanese characters; the library alone would keep a run of kana as one unbreakable word. A
    // comma or full stop that ends a word, and marks that may not begin a line where they begin the text after
    // another element, stay on the line before them and may hang past its end, as they do in labels; and the text's
    // last Japanese letter keeps the letter before it company.
    void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                    const std::function<void(const litehtml::tchar_t*)>& on_space) override;
    // After the page is parsed: the word that follows marks which take no room, on the same block, is measured
    // again with their room before it.
    void OweRoom(litehtml::document& document);
    // After it is laid out: those words leave the room before them when drawn; where one begins a line, the words
    // after it on that line close up by the room instead.
    void PlaceRoom(litehtml::document& document);

  private:
    struct FontFace {
        float size = 0;
        bool bold = false;
        bool underline = false;
        int ascent = 0;
        int descent = 0;
    };
    struct Picture {
        bool found = false;
        std::filesystem::path path;
        SharedTexture texture;  // bitmaps only: vector images are rasterised at the size they are drawn
        int width = 0;
        int height = 0;
    };
    const FontFace& Face(litehtml::uint_ptr handle) const { return faces_.at(handle - 1); }
    const Picture* FindPicture(const char* src);

    ImageResolver resolveImage_;
    std::vector<FontFace> faces_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::optional<std::string> clicked_;
    std::string caption_;
    int width_ = 1080;
    float owedRoom_ = 0;         // added to the next width measured
    bool measureMarks_ = false;  // marks that take no room are measured as they are
    struct Owed {
        litehtml::element* word = nullptr;
        float room = 0;
    };
    std::vector<Owed> owed_;
    struct Shift {
        float by = 0;    // how far the word is drawn from its box
        float room = 0;  // of its box's width, the room it keeps for marks before it
    };
    // By the position of the word's box and whether it has a width: a mark that takes no room shares its position
    // with the word after it.
    std::map<std::tuple<int, int, bool>, Shift> drawShift_;
};

}  // namespace Engine::Html
