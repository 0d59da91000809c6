#pragma once

#include <memory>
#include <string>

#include "platform/core/Enum.h"
#include "platform/core/Signal.h"
#include "platform/tween/TweenTargets.h"
#include "platform/ui/Align.h"
#include "platform/ui/WidgetBehaviour.h"

namespace Engine::Ui {

// What a label does with text that does not fit its rectangle.
ENGINE_ENUM(Overflow, int, Overflow, Clip, Ellipsis, Shrink)

// Words on a widget: plain or rich text, in a size, colour and alignment, wrapped at the widget's width or not.
// Text that does not fit runs over, is cut, ends in an ellipsis, or shrinks down to the minimum size. With auto
// size on, a layout group gives the label the height its text needs at the width it gets.
class Label : public WidgetBehaviour, public ColorTweenTarget {
  public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // Shows the translation of a term, and follows the language when it changes; SetText ends that.
    void SetTerm(std::string term);
    const std::string& Term() const { return term_; }
    bool RichText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    // The smallest size shrinking may reach.
    float MinFontSize() const { return minFontSize_; }
    void SetMinFontSize(float size) { minFontSize_ = size; }
    // Baseline to baseline, in lines of the font: 1 is the font's own; long texts read better a little looser.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    bool Bold() const { return bold_; }
    void SetBold(bool on) { bold_ = on; }
    const glm::vec4& Color() const { return color_; }
    void SetColor(const glm::vec4& c) { color_ = c; }
    Align Alignment() const { return alignment_; }
    void SetAlignment(Align a) { alignment_ = a; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    Ui::Overflow GetOverflow() const { return overflow_; }
    void SetOverflow(Ui::Overflow o) { overflow_ = o; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on) { autoSize_ = on; }
    // Colours the text from four corner colours instead of the label's colour (top left, top right, bottom left,
    // bottom right), each glyph by where it stands in the widget; tagged colours still win.
    void SetGradient(const glm::vec4& topLeft, const glm::vec4& topRight, const glm::vec4& bottomLeft,
                     const glm::vec4& bottomRight);
    void ClearGradient() { gradient_ = false; }
    bool HasGradient() const { return gradient_; }

    // Off, the label lays its inline pictures out but draws only the letters: a shadow beneath a label of the
    // same text.
    void SetDrawSprites(bool on) { drawSprites_ = on; }
    bool DrawsSprites() const { return drawSprites_; }

    // Labels let pointers through to the button or panel behind them unless told otherwise.
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The size the text takes at this width (no limit when 0 or when not wrapping), canvas units.
    glm::vec2 Measure(float width) const;
    // Where the caret stands before the code point at `index`, from the left of the text, canvas units.
    float CaretOffset(std::size_t index) const;

    // Lays the text out as drawing will, so that its glyphs exist before the frame's painting begins.
    void Prepare() const;

    bool TakesPointers() const override { return raycastTarget_; }
    std::optional<glm::vec2> PreferredSize(float width) const override;
    std::optional<std::string> ShownText() const override { return text_; }
    void Draw(Painter& painter, const DrawState& state) override;
    glm::vec4 TweenColor() const override { return color_; }
    void SetTweenColor(const glm::vec4& c) override { color_ = c; }

  private:
    struct Cache;
    const Cache& Layout(float width, float height, std::shared_ptr<Cache>& slot) const;
    const Cache& DrawLayout() const;

    std::string text_;
    std::string term_;
    Signal<>::Connection languageConnection_;
    // Layouts for measuring, unbounded and at a width, and one for drawing: they are asked at different widths
    // every frame.
    mutable std::shared_ptr<Cache> measured_;
    mutable std::shared_ptr<Cache> measuredLine_;
    mutable std::shared_ptr<Cache> drawn_;
    float fontSize_ = 40.0f;
    float minFontSize_ = 24.0f;
    float lineSpacing_ = 1.0f;
    glm::vec4 color_{1.0f};
    Align alignment_ = Align::Left;
    Ui::Overflow overflow_ = Ui::Overflow::Overflow;
    bool richText_ = true;
    bool bold_ = false;
    bool wrap_ = true;
    bool autoSize_ = false;
    bool raycastTarget_ = false;
    bool drawSprites_ = true;
    bool gradient_ = false;
    glm::vec4 corners_[4]{};
};

}  // namespace Engine::Ui
