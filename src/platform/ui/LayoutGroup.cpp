/*
 * Measures and places the children of rows, columns and grids. ContentSize tells how much room a
 * list of widgets needs, and Arrange writes a rectangle into each item; nothing is remembered
 * between the two. A row of known width uses Lengths in both, and a grid uses ColumnsFor in both,
 * so a size measured at a width agrees with the placement made at it. The y axis points up here,
 * so columns and grid lines start at the top edge and subtract.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Widget.h"

namespace Engine::Ui {
namespace {

// The origin is the lower left corner, which is why the bottom padding, not the top, shifts y.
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
        // A disabled LayoutElement has no say, so its child is laid out even with the ignore flag
        // set.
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
    std::vector<glm::vec2> preferred(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Children of a column are asked at the width inside the padding; those of a row are asked
        // with 0, since their widths are not settled yet.
        preferred[i] = items[i]->PreferredSize(vertical_ ? innerWidth : 0.0f);
        along += vertical_ ? preferred[i].y : preferred[i].x;
    }
    if (items.size() > 1) along += Spacing() * static_cast<float>(items.size() - 1);
    // A row of known width is as high as its children at the widths they will get: a label that wraps there
    // needs more lines than its one long line.
    std::vector<float> lengths;
    // Lengths stays empty for a column or an unknown width, and the loop below takes that as the
    // sign to use the heights already measured.
    if (!vertical_ && width > 0) lengths = Lengths(innerWidth, items, preferred);
    for (std::size_t i = 0; i < items.size(); ++i) {
        float high = lengths.empty() ? preferred[i].y : items[i]->PreferredSize(lengths[i]).y;
        across = std::max(across, vertical_ ? preferred[i].x : high);
    }
    float h = pad.left + pad.right, v = pad.top + pad.bottom;
    return vertical_ ? glm::vec2{across + h, along + v} : glm::vec2{along + h, across + v};
}

// Starts from the preferred lengths and then either shares out a surplus or takes back a shortage.
// Without flexible children the preferred lengths stand, even if they do not fill the room or run
// past it.
std::vector<float> LinearLayout::Lengths(float room, const std::vector<Widget*>& items,
                                         const std::vector<glm::vec2>& preferred) const {
    std::size_t n = items.size();
    std::vector<float> along(n), minimum(n), flexible(n);
    float total = n > 1 ? Spacing() * static_cast<float>(n - 1) : 0.0f, flexSum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Widget* w = items[i];
        along[i] = vertical_ ? preferred[i].y : preferred[i].x;
        minimum[i] = vertical_ ? w->MinSize().y : w->MinSize().x;
        flexible[i] = vertical_ ? w->FlexibleSize().y : w->FlexibleSize().x;
        total += along[i];
        flexSum += flexible[i];
    }
    float left = room - total;
    if (left > 0 && flexSum > 0) {
        // With a room of 300, two children of 100 and a spacing of 20, 80 is left; flexible shares
        // of 1 and 3 add 20 and 60.
        for (std::size_t i = 0; i < n; ++i) along[i] += left * flexible[i] / flexSum;
    } else if (left < 0) {
        // Flexible children give up room, down to their minimum, in proportion to what they can give.
        float give = 0;
        // A child can give what it has above its minimum; the clamp keeps one already below it
        // from counting as negative.
        for (std::size_t i = 0; i < n; ++i)
            if (flexible[i] > 0) give += std::max(0.0f, along[i] - minimum[i]);
        // No more is taken than can be given, so no child is pushed below its minimum. If 60 is
        // missing and two children can give 60 and 30, they lose 40 and 20.
        float taken = std::min(-left, give);
        if (give > 0)
            for (std::size_t i = 0; i < n; ++i)
                if (flexible[i] > 0) along[i] -= taken * std::max(0.0f, along[i] - minimum[i]) / give;
    }
    return along;
}

void LinearLayout::Arrange(const Rect& rect, std::vector<Item>& items) const {
    Rect inner = Inside(rect, GetPadding());
    glm::vec2 align = AlignFraction(ChildAlignment());
    std::size_t n = items.size();
    std::vector<Widget*> widgets(n);
    std::vector<glm::vec2> preferred(n);
    for (std::size_t i = 0; i < n; ++i) {
        widgets[i] = items[i].widget;
        preferred[i] = widgets[i]->PreferredSize(vertical_ ? inner.w : 0.0f);
    }
    const float room = vertical_ ? inner.h : inner.w;
    std::vector<float> along = Lengths(room, widgets, preferred);
    float used = n > 1 ? Spacing() * static_cast<float>(n - 1) : 0.0f;
    for (float length : along) used += length;
    // Clamped at zero, so an overfull group begins at its top or left edge whatever the alignment,
    // and runs over at the far end. A column 100 high using 60 has 40 free; centred, its first
    // child starts 20 below the top.
    float free = std::max(0.0f, room - used);
    // Columns run from the top, rows from the left; the free room goes where the alignment says.
    float cursor = vertical_ ? inner.y + inner.h - free * (1.0f - align.y) : inner.x + free * align.x;
    for (std::size_t i = 0; i < n; ++i) {
        float acrossRoom = vertical_ ? inner.w : inner.h;
        // In a row, a child's height is the one it needs at the width it got.
        float acrossSize = stretchAcross_ ? acrossRoom
                           : vertical_    ? preferred[i].x
                                          : widgets[i]->PreferredSize(along[i]).y;
        // This can be negative: a child of 120 in a room of 100, centred, starts 10 before the
        // edge and sticks out equally on both sides.
        float acrossAt = (acrossRoom - acrossSize) * (vertical_ ? align.x : align.y);
        if (vertical_) {
            // The cursor marks the child's top edge while a rectangle is given by its lower one,
            // so the length comes off before the rectangle is written and the spacing after.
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
    // Since n columns have only n - 1 gaps, one extra gap is added to the width before dividing:
    // 320 inside, with cells of 100 and gaps of 10, gives 330 / 110 = 3. At least one column
    // remains however narrow the grid is.
    return std::max(1, static_cast<int>(std::floor((inner + cellSpacing_.x) / (cellSize_.x + cellSpacing_.x))));
}

glm::vec2 Grid::ContentSize(float width, const std::vector<Widget*>& items) const {
    int n = static_cast<int>(items.size());
    // Columns are capped at the number of items, so a short grid measures only the cells it fills;
    // the lower bound of 1 keeps the division below valid when there are none.
    int columns = std::max(1, std::min(ColumnsFor(width), n));
    // Rounds up, so a partly filled last line counts: 7 items in 3 columns make 3 rows.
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
    // Takes the full width, not the inner one, because ColumnsFor subtracts the padding itself.
    int columns = std::max(1, std::min(ColumnsFor(rect.w), n));
    int rows = (n + columns - 1) / columns;
    float blockW = static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * cellSpacing_.x;
    float blockH = static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * cellSpacing_.y;
    // The alignment moves the block of cells as a whole, so an unfilled last line still starts at
    // the block's left edge.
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
