#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Widget.h"

namespace Engine::Ui {
namespace {

// Until glyphs are measured, every code point counts as half an em wide, a line as 1.2 em high.
constexpr float kAdvance = 0.5f;
constexpr float kLineHeight = 1.2f;

std::size_t CodePoints(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

glm::vec2 Label::Measure(float width) const {
    float advance = fontSize_ * kAdvance;
    float widest = 0;
    int lines = 0;
    std::size_t start = 0;
    while (start <= text_.size()) {
        std::size_t end = text_.find('\n', start);
        if (end == std::string::npos) end = text_.size();
        float lineWidth = static_cast<float>(CodePoints(text_.substr(start, end - start))) * advance;
        int rows = 1;
        if (wrap_ && width > 0 && lineWidth > width) {
            rows = static_cast<int>(std::ceil(lineWidth / width));
            lineWidth = width;
        }
        widest = std::max(widest, lineWidth);
        lines += rows;
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * fontSize_ * kLineHeight};
}

float Label::CaretOffset(std::size_t index) const {
    return static_cast<float>(index) * fontSize_ * kAdvance;
}

std::optional<glm::vec2> Label::PreferredSize(float width) const {
    if (!autoSize_) return std::nullopt;
    glm::vec2 size = Measure(width);
    if (width > 0) size.x = std::max(size.x, std::min(width, size.x));
    return size;
}

void Label::Draw(Painter&, const DrawState&) {}

}  // namespace Engine::Ui
