#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Widget.h"

namespace Engine::Ui {
namespace {

Rect Inside(const Rect& r, const Padding& p) {
    return {r.x + p.left, r.y + p.bottom, r.w - p.left - p.right, r.h - p.top - p.bottom};
}

}  // namespace

std::vector<Widget*> LayoutGroup::LaidOutChildren() const {
    std::vector<Widget*> out;
    for (const auto& child : Owner().Children()) {
        if (!child->IsAlive() || !child->ActiveSelf()) continue;
        auto* widget = child->GetComponent<Widget>();
        if (!widget) continue;
        if (auto* e = child->GetComponent<LayoutElement>(); e && e->Enabled() && e->IgnoreLayout()) continue;
        out.push_back(widget);
    }
    return out;
}

std::optional<glm::vec2> LayoutGroup::PreferredSize(float width) const {
    return ContentSize(width, LaidOutChildren());
}

// ---- rows and columns ----

glm::vec2 LinearLayout::ContentSize(float width, const std::vector<Widget*>& items) const {
    const Padding& pad = GetPadding();
    float innerWidth = std::max(0.0f, width - pad.left - pad.right);
    float along = 0, across = 0;
    for (Widget* w : items) {
        glm::vec2 p = w->PreferredSize(vertical_ ? innerWidth : 0.0f);
        along += vertical_ ? p.y : p.x;
        across = std::max(across, vertical_ ? p.x : p.y);
    }
    if (items.size() > 1) along += Spacing() * static_cast<float>(items.size() - 1);
    float h = pad.left + pad.right, v = pad.top + pad.bottom;
    return vertical_ ? glm::vec2{across + h, along + v} : glm::vec2{along + h, across + v};
}

void LinearLayout::Arrange(const Rect& rect, std::vector<Item>& items) const {
    Rect inner = Inside(rect, GetPadding());
    glm::vec2 align = AlignFraction(ChildAlignment());
    std::size_t n = items.size();
    std::vector<glm::vec2> preferred(n);
    std::vector<float> along(n), minimum(n), flexible(n);
    float total = n > 1 ? Spacing() * static_cast<float>(n - 1) : 0.0f, flexSum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Widget* w = items[i].widget;
        preferred[i] = w->PreferredSize(vertical_ ? inner.w : 0.0f);
        along[i] = vertical_ ? preferred[i].y : preferred[i].x;
        minimum[i] = vertical_ ? w->MinSize().y : w->MinSize().x;
        flexible[i] = vertical_ ? w->FlexibleSize().y : w->FlexibleSize().x;
        total += along[i];
        flexSum += flexible[i];
    }
    float room = (vertical_ ? inner.h : inner.w) - total;
    if (room > 0 && flexSum > 0) {
        for (std::size_t i = 0; i < n; ++i) along[i] += room * flexible[i] / flexSum;
        room = 0;
    } else if (room < 0) {
        // Flexible children give up room, down to their minimum, in proportion to what they can give.
        float give = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (flexible[i] > 0) give += std::max(0.0f, along[i] - minimum[i]);
        float taken = std::min(-room, give);
        if (give > 0)
            for (std::size_t i = 0; i < n; ++i)
                if (flexible[i] > 0) along[i] -= taken * std::max(0.0f, along[i] - minimum[i]) / give;
        room += taken;
    }
    float free = std::max(0.0f, room);
    // Columns run from the top, rows from the left; the free room goes where the alignment says.
    float cursor = vertical_ ? inner.y + inner.h - free * (1.0f - align.y) : inner.x + free * align.x;
    for (std::size_t i = 0; i < n; ++i) {
        float acrossRoom = vertical_ ? inner.w : inner.h;
        float acrossSize = stretchAcross_ ? acrossRoom : (vertical_ ? preferred[i].x : preferred[i].y);
        float acrossAt = (acrossRoom - acrossSize) * (vertical_ ? align.x : align.y);
        if (vertical_) {
            cursor -= along[i];
            items[i].rect = {inner.x + acrossAt, cursor, acrossSize, along[i]};
            cursor -= Spacing();
        } else {
            items[i].rect = {cursor, inner.y + acrossAt, along[i], acrossSize};
            cursor += along[i] + Spacing();
        }
    }
}

// ---- grid ----

int Grid::ColumnsFor(float width) const {
    if (columns_ > 0) return columns_;
    float inner = width - GetPadding().left - GetPadding().right;
    return std::max(1, static_cast<int>(std::floor((inner + cellSpacing_.x) / (cellSize_.x + cellSpacing_.x))));
}

glm::vec2 Grid::ContentSize(float width, const std::vector<Widget*>& items) const {
    int n = static_cast<int>(items.size());
    int columns = std::max(1, std::min(ColumnsFor(width), n));
    int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    const Padding& pad = GetPadding();
    float w = static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * cellSpacing_.x;
    float h = rows == 0 ? 0 : static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * cellSpacing_.y;
    return {(n == 0 ? 0 : w) + pad.left + pad.right, h + pad.top + pad.bottom};
}

void Grid::Arrange(const Rect& rect, std::vector<Item>& items) const {
    Rect inner = Inside(rect, GetPadding());
    glm::vec2 align = AlignFraction(ChildAlignment());
    int n = static_cast<int>(items.size());
    if (n == 0) return;
    int columns = std::max(1, std::min(ColumnsFor(rect.w), n));
    int rows = (n + columns - 1) / columns;
    float blockW = static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * cellSpacing_.x;
    float blockH = static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * cellSpacing_.y;
    float left = inner.x + (inner.w - blockW) * align.x;
    float top = inner.y + inner.h - (inner.h - blockH) * (1.0f - align.y);
    for (int i = 0; i < n; ++i) {
        const int column = i % columns, line = i / columns;
        float col = static_cast<float>(column), row = static_cast<float>(line);
        items[static_cast<std::size_t>(i)].rect = {left + col * (cellSize_.x + cellSpacing_.x),
                                                   top - (row + 1) * cellSize_.y - row * cellSpacing_.y, cellSize_.x,
                                                   cellSize_.y};
    }
}

}  // namespace Engine::Ui
