#include "platform/html/HtmlContainer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/render/TextureLoader.h"
#include "platform/text/Font.h"
#include "platform/text/LineBreaking.h"
#include "platform/text/Localization.h"
#include "platform/text/Utf8.h"

namespace Engine::Html {
namespace {

// Without the game's font (a machine that lacks it) every code point counts as half an em and a line as 1.2 em, so
// that layout still works.
constexpr float kFallbackAdvance = 0.5f;
constexpr float kFallbackAscent = 0.95f;
constexpr float kFallbackDescent = 0.25f;
// An SVG is drawn at this size unless the page sets one: the size of an icon beside a line of body text.
constexpr int kSvgSize = 96;
constexpr int kDefaultFontSize = 40;
// What split_text puts before marks that take no room of their own; the library hands the word back as it was split.
constexpr char32_t kNoRoom = U'\uE000';
constexpr std::string_view kNoRoomUtf8 = "\xEE\x80\x80";

void Leaves(const litehtml::element::ptr& element, std::vector<litehtml::element::ptr>& out) {
    if (element->get_children_count() == 0) {
        out.push_back(element);
        return;
    }
    for (std::size_t i = 0; i < element->get_children_count(); ++i)
        Leaves(element->get_child(static_cast<int>(i)), out);
}

// The nearest element around this one that is not inline: the block whose lines it stands on.
const litehtml::element* BlockOf(const litehtml::element::ptr& element) {
    for (auto up = element->parent(); up; up = up->parent()) {
        litehtml::style_display d = up->get_display();
        if (d != litehtml::display_inline && d != litehtml::display_inline_text) return up.get();
    }
    return nullptr;
}

std::string TextOf(const litehtml::element::ptr& element) {
    litehtml::tstring text;
    element->get_text(text);
    return text;
}

DrawTarget& TargetOf(litehtml::uint_ptr hdc) {
    return *reinterpret_cast<DrawTarget*>(hdc);
}

glm::vec4 ToColor(const litehtml::web_color& c, float opacity) {
    return {static_cast<float>(c.red) / 255.0f, static_cast<float>(c.green) / 255.0f,
            static_cast<float>(c.blue) / 255.0f, static_cast<float>(c.alpha) / 255.0f * opacity};
}

Rect ToCanvas(const DrawTarget& target, float x, float y, float w, float h) {
    glm::vec2 s = target.scale;
    return {target.topLeft.x + x * s.x, target.topLeft.y - (y + h) * s.y, w * s.x, h * s.y};
}

Rect ToCanvas(const DrawTarget& target, const litehtml::position& p) {
    return ToCanvas(target, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
                    static_cast<float>(p.height));
}

bool IsSvg(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".svg";
}

}  // namespace

litehtml::uint_ptr Container::create_font(const litehtml::tchar_t*, int size, int weight, litehtml::font_style,
                                          unsigned int decoration, litehtml::font_metrics* fm) {
    FontFace face;
    face.size = static_cast<float>(std::max(1, size));
    face.bold = weight >= 600;
    face.underline = (decoration & litehtml::font_decoration_underline) != 0;
    Font* font = Font::Default();
    FontMetrics m =
        font ? font->Metrics(face.size) : FontMetrics{face.size * kFallbackAscent, face.size * kFallbackDescent, 0};
    face.ascent = static_cast<int>(std::ceil(m.ascent));
    face.descent = static_cast<int>(std::ceil(m.descent));
    if (fm) {
        fm->ascent = face.ascent;
        fm->descent = face.descent;
        fm->height = face.ascent + face.descent;
        fm->x_height = static_cast<int>(std::round(m.ascent * 0.5f));
        fm->draw_spaces = face.underline;
    }
    faces_.push_back(face);
    return faces_.size();
}

int Container::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    const FontFace& face = Face(hFont);
    Font* font = Font::Default();
    std::u32string letters = Utf8::Decode(text);
    if (!letters.empty() && letters.front() == kNoRoom && !measureMarks_) return 0;
    float width = std::exchange(owedRoom_, 0.0f);
    for (char32_t c : letters)
        if (c != kNoRoom) width += font ? font->Advance(c, face.size, face.bold) : face.size * kFallbackAdvance;
    return static_cast<int>(std::ceil(width));
}

void Container::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                          litehtml::web_color color, const litehtml::position& pos) {
    std::u32string letters = Utf8::Decode(text);
    const bool hung = !letters.empty() && letters.front() == kNoRoom;
    if (hung) letters.erase(0, 1);
    DrawTarget& target = TargetOf(hdc);
    const FontFace& face = Face(hFont);
    glm::vec4 tint = ToColor(color, target.opacity);
    // A word after marks that took no room leaves them their room, unless it begins a line.
    auto found = drawShift_.find({pos.x, pos.y, pos.width > 0});
    const Shift shift = found != drawShift_.end() ? found->second : Shift{};
    if (target.texts)
        target.texts->push_back({Utf8::Encode(letters),
                                 Rect{static_cast<float>(pos.x) + shift.by, static_cast<float>(pos.y),
                                      static_cast<float>(pos.width) - shift.room, static_cast<float>(pos.height)},
                                 tint, face.size, face.bold});
    Font* font = Font::Default();
    if (!font) return;
    // A box taller than the font (a list's number, given the whole line) shares the extra height above and below,
    // as a line shares its leading; for a word's own box this puts the baseline at the font's ascent.
    const float startX = static_cast<float>(pos.x) + shift.by;
    float penX = startX;
    float baseline = static_cast<float>(pos.y) + static_cast<float>(pos.height + face.ascent - face.descent) * 0.5f;
    std::vector<std::pair<GlyphImage, float>> placed;
    for (char32_t c : letters) {
        placed.emplace_back(font->Glyph(c, face.size, face.bold), penX);
        penX += font->Advance(c, face.size, face.bold);
    }
    if (!target.painter) return;
    // Fetched after the glyphs exist: the atlas texture is replaced when it grows.
    SharedTexture atlas = font->Texture();
    for (const auto& [glyph, x] : placed) {
        if (glyph.region.w <= 0 || glyph.region.h <= 0) continue;
        glm::vec2 s = target.scale;
        Rect at{target.topLeft.x + (x + glyph.box.x) * s.x, target.topLeft.y + (glyph.box.y - baseline) * s.y,
                glyph.box.w * s.x, glyph.box.h * s.y};
        target.painter->DrawSprite(Sprite{atlas, glyph.region, glm::vec4(0.0f)}, at, tint);
    }
    if (face.underline) {
        float thickness = std::max(2.0f, face.size / 16.0f);
        target.painter->FillRect(ToCanvas(target, startX, baseline + thickness, penX - startX, thickness), tint);
    }
}

int Container::get_default_font_size() const {
    return kDefaultFontSize;
}

void Container::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    DrawTarget& target = TargetOf(hdc);
    if (!target.painter) return;
    glm::vec4 tint = ToColor(marker.color, target.opacity);
    Rect box = ToCanvas(target, marker.pos);
    switch (marker.marker_type) {
        case litehtml::list_style_type_circle:
            target.painter->StrokeRect(box, tint, std::max(2.0f, box.w / 6), box.w / 2);
            break;
        case litehtml::list_style_type_square:
            target.painter->FillRect(box, tint);
            break;
        default:
            target.painter->FillRect(box, tint, box.w / 2);
            break;
    }
}

const Container::Picture* Container::FindPicture(const char* src) {
    if (!src || !*src) return nullptr;
    auto [it, added] = pictures_.try_emplace(src);
    Picture& picture = it->second;
    if (added) {
        std::optional<std::filesystem::path> path = resolveImage_ ? resolveImage_(src) : std::nullopt;
        if (path) {
            picture.found = true;
            picture.path = *path;
            if (IsSvg(*path)) {
                picture.width = picture.height = kSvgSize;
            } else {
                picture.texture = LoadTexture(path->string());
                if (picture.texture) {
                    picture.width = picture.texture->Width();
                    picture.height = picture.texture->Height();
                }
            }
        }
    }
    return picture.found ? &picture : nullptr;
}

void Container::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t*, bool) {
    FindPicture(src);
}

void Container::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t*, litehtml::size& sz) {
    const Picture* picture = FindPicture(src);
    sz.width = picture ? picture->width : 0;
    sz.height = picture ? picture->height : 0;
}

void Container::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    DrawTarget& target = TargetOf(hdc);
    float radius = static_cast<float>(bg.border_radius.top_left_x);
    if (target.painter && bg.color.alpha > 0 && !bg.is_root)
        target.painter->FillRect(ToCanvas(target, bg.clip_box), ToColor(bg.color, target.opacity), radius);
    if (bg.image.empty()) return;
    const Picture* picture = FindPicture(bg.image.c_str());
    if (!picture) return;
    // Vector images are made at the size drawn, during the pass that makes the glyphs too: a texture made while the
    // painter fills a batch would disturb it. The loader keeps one per size.
    SharedTexture texture = picture->texture;
    if (!texture && IsSvg(picture->path))
        texture =
            LoadSvgTexture(picture->path.string(), std::max(1, bg.image_size.width), std::max(1, bg.image_size.height));
    if (!texture || !target.painter) return;
    Rect at = ToCanvas(target, static_cast<float>(bg.position_x), static_cast<float>(bg.position_y),
                       static_cast<float>(bg.image_size.width), static_cast<float>(bg.image_size.height));
    Sprite sprite{
        texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, glm::vec4(0.0f)};
    target.painter->DrawSprite(sprite, at, glm::vec4(1, 1, 1, target.opacity));
}

void Container::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& pos,
                             bool) {
    DrawTarget& target = TargetOf(hdc);
    if (!target.painter) return;
    auto visible = [](const litehtml::border& b) {
        return b.width > 0 && b.style != litehtml::border_style_none && b.style != litehtml::border_style_hidden;
    };
    const litehtml::border& l = borders.left;
    const litehtml::border& t = borders.top;
    const litehtml::border& r = borders.right;
    const litehtml::border& b = borders.bottom;
    auto same = [](const litehtml::border& x, const litehtml::border& y) {
        return x.width == y.width && x.style == y.style && x.color.red == y.color.red &&
               x.color.green == y.color.green && x.color.blue == y.color.blue && x.color.alpha == y.color.alpha;
    };
    float x = static_cast<float>(pos.x), y = static_cast<float>(pos.y);
    float w = static_cast<float>(pos.width), h = static_cast<float>(pos.height);
    if (visible(l) && same(l, t) && same(l, r) && same(l, b)) {
        target.painter->StrokeRect(ToCanvas(target, pos), ToColor(l.color, target.opacity), static_cast<float>(l.width),
                                   static_cast<float>(borders.radius.top_left_x));
        return;
    }
    // Sides of their own: straight strips along the box's edges.
    if (visible(t))
        target.painter->FillRect(ToCanvas(target, x, y, w, static_cast<float>(t.width)),
                                 ToColor(t.color, target.opacity));
    if (visible(b))
        target.painter->FillRect(
            ToCanvas(target, x, y + h - static_cast<float>(b.width), w, static_cast<float>(b.width)),
            ToColor(b.color, target.opacity));
    if (visible(l))
        target.painter->FillRect(ToCanvas(target, x, y, static_cast<float>(l.width), h),
                                 ToColor(l.color, target.opacity));
    if (visible(r))
        target.painter->FillRect(
            ToCanvas(target, x + w - static_cast<float>(r.width), y, static_cast<float>(r.width), h),
            ToColor(r.color, target.opacity));
}

void Container::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
    if (url && *url) clicked_ = url;
}

void Container::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    // Letters outside ASCII keep their case: the game's Japanese has none, and its English needs no more.
    if (tt == litehtml::text_transform_uppercase)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    else if (tt == litehtml::text_transform_lowercase)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

void Container::get_client_rect(litehtml::position& client) const {
    client.x = client.y = 0;
    client.width = width_;
    client.height = 1920;
}

void Container::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = width_;
    media.height = media.device_height = 1920;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

void Container::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = Localization::Current() == Language::Japanese ? "ja" : "en";
    culture.clear();
}

void Container::split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                           const std::function<void(const litehtml::tchar_t*)>& on_space) {
    struct Piece {
        std::u32string text;
        bool blank = false;
    };
    std::vector<Piece> pieces;
    for (char32_t c : Utf8::Decode(text)) {
        bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
        bool joins = !blank && !pieces.empty() && !pieces.back().blank &&
                     !LineBreaking::MayBreakBetween(pieces.back().text.back(), c);
        if (joins)
            pieces.back().text += c;
        else
            pieces.push_back({std::u32string(1, c), blank});
    }
    // The text's last Japanese letter does not go to a line of its own: it takes the letter before it along, as
    // labels push letters down to keep a paragraph's last letter company.
    if (pieces.size() >= 2 && !pieces.back().blank && !pieces[pieces.size() - 2].blank) {
        const std::u32string& last = pieces.back().text;
        std::size_t letters = last.size();
        while (letters > 0 && LineBreaking::MayNotStartLine(last[letters - 1])) --letters;
        if (letters == 1 && LineBreaking::IsIdeographic(last.front())) {
            pieces[pieces.size() - 2].text += last;
            pieces.pop_back();
        }
    }
    // Marks that must stay on the line before them become words of their own that take no room, so that they never
    // go to the next line and may stand past a full line's end: a comma or full stop at the end of a word, and the
    // marks that begin the text after another element (a full stop after bold text) or a blank, which the library
    // could otherwise put at the start of a line. The word after them takes their room (OweRoom).
    auto emitHung = [&](std::u32string_view marks) { on_word(Utf8::Encode(kNoRoom + std::u32string(marks)).c_str()); };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::u32string_view rest = pieces[i].text;
        if (pieces[i].blank) {
            on_space(Utf8::Encode(rest).c_str());
            continue;
        }
        if (i == 0 || pieces[i - 1].blank) {
            std::size_t lead = 0;
            while (lead < rest.size() && LineBreaking::MayNotStartLine(rest[lead])) ++lead;
            if (lead > 0) emitHung(rest.substr(0, lead));
            rest.remove_prefix(lead);
        }
        bool hangs = !rest.empty() && LineBreaking::MayHang(rest.back());
        if (hangs) rest.remove_suffix(1);
        if (!rest.empty()) on_word(Utf8::Encode(rest).c_str());
        if (hangs) emitHung(std::u32string_view(pieces[i].text).substr(pieces[i].text.size() - 1));
    }
}

void Container::OweRoom(litehtml::document& document) {
    owed_.clear();
    std::vector<litehtml::element::ptr> leaves;
    Leaves(document.root(), leaves);
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const std::string marks = TextOf(leaves[i]);
        if (!marks.starts_with(kNoRoomUtf8)) continue;
        std::size_t next = i + 1;
        while (next < leaves.size() && leaves[next]->is_white_space()) ++next;
        if (next >= leaves.size() || BlockOf(leaves[next]) != BlockOf(leaves[i])) continue;
        if (TextOf(leaves[next]).empty() || TextOf(leaves[next]).starts_with(kNoRoomUtf8)) continue;
        measureMarks_ = true;
        const float room = static_cast<float>(text_width(marks.c_str(), leaves[i]->get_font()));
        measureMarks_ = false;
        // Measured again with the room before it.
        owedRoom_ = room;
        leaves[next]->parse_styles(true);
        owedRoom_ = 0;
        owed_.push_back({leaves[next].get(), room});
    }
}

void Container::PlaceRoom(litehtml::document& document) {
    drawShift_.clear();
    std::vector<litehtml::element::ptr> leaves;
    Leaves(document.root(), leaves);
    // A word at the start of a line needs no room before it: the words after it on its line close up instead.
    float closeUp = 0;
    int lineY = INT_MIN;
    const litehtml::element* before = nullptr;
    for (const auto& leaf : leaves) {
        if (leaf->is_white_space()) continue;
        const litehtml::position at = leaf->get_placement();
        if (at.y != lineY) closeUp = 0, lineY = at.y;
        Shift shift{-closeUp, 0};
        for (const Owed& owed : owed_) {
            if (owed.word != leaf.get()) continue;
            shift.room += owed.room;
            if (before && before->get_placement().y == at.y)
                shift.by += owed.room;
            else
                closeUp += owed.room;
        }
        if (shift.by != 0 || shift.room != 0) drawShift_[{at.x, at.y, at.width > 0}] = shift;
        before = leaf.get();
    }
}

}  // namespace Engine::Html
