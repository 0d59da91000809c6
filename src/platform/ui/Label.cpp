#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/text/Font.h"
#include "platform/text/Localization.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Widget.h"

namespace Engine::Ui {
namespace {

// Without a font (a machine that lacks it), every code point counts as half an em wide and a line as 1.2 em.
constexpr float kFallbackAdvance = 0.5f;
constexpr float kFallbackLine = 1.2f;

TextAlign Horizontal(Align a) {
    float f = AlignFraction(a).x;
    return f == 0 ? TextAlign::Left : f == 1 ? TextAlign::Right : TextAlign::Center;
}

}  // namespace

// The last layout, kept while nothing it was made from changes: labels are laid out once, not every frame.
struct Label::Cache {
    std::string text;
    float size = 0, width = 0, height = 0, minSize = 0, lineSpacing = 1;
    bool rich = false, bold = false, wrap = false;
    int overflow = 0, align = 0;
    TextLayout layout;
};

void Label::SetText(std::string text) {
    text_ = std::move(text);
    term_.clear();
    languageConnection_.Disconnect();
}

void Label::SetGradient(const glm::vec4& topLeft, const glm::vec4& topRight, const glm::vec4& bottomLeft,
                        const glm::vec4& bottomRight) {
    corners_[0] = topLeft;
    corners_[1] = topRight;
    corners_[2] = bottomLeft;
    corners_[3] = bottomRight;
    gradient_ = true;
}

void Label::SetTerm(std::string term) {
    text_ = Localization::Translate(term, Localization::Fallback::Term);
    term_ = std::move(term);
    languageConnection_ = Localization::LanguageChanged().Connect(
        [this] { text_ = Localization::Translate(term_, Localization::Fallback::Term); });
}

const Label::Cache& Label::Layout(float width, float height, std::shared_ptr<Cache>& slot) const {
    bool same = slot && slot->text == text_ && slot->size == fontSize_ && slot->width == width &&
                slot->height == height && slot->minSize == minFontSize_ && slot->lineSpacing == lineSpacing_ &&
                slot->rich == richText_ && slot->bold == bold_ && slot->wrap == wrap_ &&
                slot->overflow == static_cast<int>(overflow_) && slot->align == static_cast<int>(alignment_);
    if (same) return *slot;
    auto cache = std::make_shared<Cache>();
    cache->text = text_;
    cache->size = fontSize_;
    cache->width = width;
    cache->height = height;
    cache->minSize = minFontSize_;
    cache->lineSpacing = lineSpacing_;
    cache->rich = richText_;
    cache->bold = bold_;
    cache->wrap = wrap_;
    cache->overflow = static_cast<int>(overflow_);
    cache->align = static_cast<int>(alignment_);
    if (Font* font = Font::Default()) {
        // Laid out in white: the label's colour applies when drawing, so that a fade does not lay the text out anew.
        Engine::TextStyle style{glm::vec4(1.0f), bold_};
        auto runs = richText_ ? ParseRichText(text_, style) : PlainText(text_, style);
        TextLayoutOptions options;
        options.size = fontSize_;
        options.width = width;
        options.height = height;
        options.align = Horizontal(alignment_);
        options.wrap = wrap_;
        options.lineSpacing = lineSpacing_;
        options.overflow = overflow_ == Ui::Overflow::Ellipsis ? TextOverflow::Ellipsis
                           : overflow_ == Ui::Overflow::Shrink ? TextOverflow::Shrink
                                                               : TextOverflow::Clip;
        options.minScale = fontSize_ > 0 ? std::min(1.0f, minFontSize_ / fontSize_) : 1.0f;
        cache->layout = LayoutText(runs, *font, options);
    } else {
        float advance = fontSize_ * kFallbackAdvance;
        float widest = 0;
        int lines = 0;
        std::size_t start = 0;
        while (start <= text_.size()) {
            std::size_t end = std::min(text_.find('\n', start), text_.size());
            float w = static_cast<float>(Utf8::Length(std::string_view(text_).substr(start, end - start))) * advance;
            int rows = wrap_ && width > 0 && w > width ? static_cast<int>(std::ceil(w / width)) : 1;
            widest = std::max(widest, rows > 1 ? width : w);
            lines += rows;
            start = end + 1;
        }
        cache->layout.size = {widest, static_cast<float>(lines) * fontSize_ * kFallbackLine};
    }
    slot = std::move(cache);
    return *slot;
}

glm::vec2 Label::Measure(float width) const {
    const float bound = wrap_ ? std::max(0.0f, width) : 0.0f;
    // A row asks for the one long line first and then for the lines at the width it gives: each has its own layout.
    return Layout(bound, 0, bound > 0 ? measured_ : measuredLine_).layout.size;
}

float Label::CaretOffset(std::size_t index) const {
    Font* font = Font::Default();
    std::u32string codePoints = Utf8::Decode(text_);
    index = std::min(index, codePoints.size());
    float x = 0;
    for (std::size_t i = 0; i < index; ++i)
        x += font ? font->Advance(codePoints[i], fontSize_, bold_) : fontSize_ * kFallbackAdvance;
    // The caret follows the text where the alignment put its line.
    float width = GetWidget().LayoutRect().w;
    const auto& layout = Layout(0, 0, measuredLine_).layout;
    float lineWidth = layout.size.x;
    return x + (width - lineWidth) * AlignFraction(alignment_).x;
}

std::optional<glm::vec2> Label::PreferredSize(float width) const {
    if (!autoSize_) return std::nullopt;
    return Measure(width);
}

// The layout drawing uses: bounded by the widget where wrapping or overflow handling needs its box.
const Label::Cache& Label::DrawLayout() const {
    const Rect& box = GetWidget().LayoutRect();
    bool bounded = overflow_ != Ui::Overflow::Overflow;
    bool cut = overflow_ == Ui::Overflow::Ellipsis || overflow_ == Ui::Overflow::Shrink;
    return Layout(wrap_ || bounded ? box.w : 0.0f, cut ? box.h : 0.0f, drawn_);
}

void Label::Prepare() const {
    if (!text_.empty()) DrawLayout();
}

void Label::Draw(Painter& painter, const DrawState& state) {
    if (text_.empty()) return;
    Font* font = Font::Default();
    if (!font) return;
    Rect box = GetWidget().CanvasRect();
    // Text is laid out in layout units and placed in the (possibly scaled) canvas rectangle.
    glm::vec2 scale = GetWidget().ToCanvasScale();
    const Rect& unscaled = GetWidget().LayoutRect();
    bool bounded = overflow_ != Ui::Overflow::Overflow;
    const TextLayout& layout = DrawLayout().layout;
    glm::vec2 align = AlignFraction(alignment_);
    // The layout's lines run down from the top of its box; the free height goes where the alignment says.
    float freeHeight = unscaled.h - layout.size.y;
    float top = box.y + box.h - freeHeight * (1.0f - align.y) * scale.y;
    // Without wrapping the layout box has no width: the alignment places the line in the widget instead.
    float left = box.x + (wrap_ || bounded ? 0.0f : (unscaled.w - layout.size.x) * align.x * scale.x);
    bool clip = overflow_ == Ui::Overflow::Clip || (layout.overflowed && bounded);
    if (clip) painter.PushClip(box);
    SharedTexture atlas = font->Texture();
    auto place = [&](const Rect& r) {
        return Rect{left + r.x * scale.x, top + r.y * scale.y, r.w * scale.x, r.h * scale.y};
    };
    // Without a graphics device there is no atlas texture; the glyphs still go to the painter, which then records
    // them at most.
    for (const GlyphQuad& g : layout.glyphs) {
        // Blanks have no image; an empty region would mean the whole atlas to the painter.
        if (g.region.w <= 0 || g.region.h <= 0) continue;
        Rect at = place(g.rect);
        glm::vec4 base = color_;
        if (gradient_ && box.w > 0 && box.h > 0) {
            glm::vec2 f = glm::clamp((at.Center() - glm::vec2(box.x, box.y)) / glm::vec2(box.w, box.h), 0.0f, 1.0f);
            glm::vec4 upper = glm::mix(corners_[0], corners_[1], f.x), lower = glm::mix(corners_[2], corners_[3], f.x);
            base = glm::mix(lower, upper, f.y) * glm::vec4(1, 1, 1, color_.a);
        }
        // Text without a colour tag takes the label's colour; tagged text keeps its own, faded with the label.
        glm::vec4 tint = g.color == glm::vec4(1.0f) ? base : glm::vec4(glm::vec3(g.color), g.color.a * color_.a);
        tint.a *= state.opacity;
        painter.DrawSprite(Sprite{atlas, g.region, glm::vec4(0.0f)}, at, tint);
    }
    for (const SpriteQuad& sq : layout.sprites) {
        if (!drawSprites_) break;
        glm::vec4 tint = sq.tint;
        tint.a *= state.opacity * color_.a;
        painter.DrawSprite(sq.sprite, place(sq.rect), tint);
    }
    if (clip) painter.PopClip();
}

}  // namespace Engine::Ui
