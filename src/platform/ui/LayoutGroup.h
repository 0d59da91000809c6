#pragma once

#include <vector>

#include "platform/ui/Align.h"
#include "platform/ui/WidgetBehaviour.h"

namespace Engine::Ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static Padding All(float p) { return {p, p, p, p}; }
};

// Places the active children of its object, in sibling order, and ignores their anchors. It can size its own widget
// to fit what it holds, which is how a scroll view's content grows with its rows.
class LayoutGroup : public WidgetBehaviour {
  public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& p) { padding_ = p; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    Align ChildAlignment() const { return alignment_; }
    void SetChildAlignment(Align a) { alignment_ = a; }
    bool FitWidth() const { return fitWidth_; }
    bool FitHeight() const { return fitHeight_; }
    void SetFitWidth(bool on) { fitWidth_ = on; }
    void SetFitHeight(bool on) { fitHeight_ = on; }

    struct Item {
        Widget* widget;
        Rect rect;  // filled by Arrange, in layout space
    };
    // Places the items inside `rect`, the group's own layout rectangle.
    virtual void Arrange(const Rect& rect, std::vector<Item>& items) const = 0;
    // The size that holds every item, padding included; `width` is the width the group will get.
    virtual glm::vec2 ContentSize(float width, const std::vector<Widget*>& items) const = 0;

    std::optional<glm::vec2> PreferredSize(float width) const override;
    // The children that take part: active, with a widget, not told to ignore the layout.
    std::vector<Widget*> LaidOutChildren() const;

  private:
    Padding padding_;
    float spacing_ = 0;
    Align alignment_ = Align::TopLeft;
    bool fitWidth_ = false;
    bool fitHeight_ = false;
};

// A row (left to right) or a column (top to bottom). Children keep their preferred size along the axis; flexible
// children share the room left over, or give up room down to their minimum when there is too little. Across the
// axis a child keeps its preferred size unless the group stretches it.
class LinearLayout : public LayoutGroup {
  public:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}
    bool StretchAcross() const { return stretchAcross_; }
    void SetStretchAcross(bool on) { stretchAcross_ = on; }

    void Arrange(const Rect& rect, std::vector<Item>& items) const override;
    glm::vec2 ContentSize(float width, const std::vector<Widget*>& items) const override;

  private:
    // The length along the axis that each child gets out of `room`, from their preferred lengths (`preferred`, one
    // for each child), minimums and flexible shares.
    std::vector<float> Lengths(float room, const std::vector<Widget*>& items,
                               const std::vector<glm::vec2>& preferred) const;

    bool vertical_;
    bool stretchAcross_ = false;
};

class Row final : public LinearLayout {
  public:
    Row() : LinearLayout(false) {}
};

class Column final : public LinearLayout {
  public:
    Column() : LinearLayout(true) {}
};

// Cells of one size, filled left to right and then downwards. With no fixed column count, as many columns as fit
// the width.
class Grid final : public LayoutGroup {
  public:
    const glm::vec2& CellSize() const { return cellSize_; }
    void SetCellSize(const glm::vec2& s) { cellSize_ = s; }
    // Spacing between columns and between rows; Spacing() sets both.
    const glm::vec2& CellSpacing() const { return cellSpacing_; }
    void SetCellSpacing(const glm::vec2& s) { cellSpacing_ = s; }
    int Columns() const { return columns_; }
    void SetColumns(int c) { columns_ = c; }  // 0: as many as fit

    int ColumnsFor(float width) const;
    void Arrange(const Rect& rect, std::vector<Item>& items) const override;
    glm::vec2 ContentSize(float width, const std::vector<Widget*>& items) const override;

  private:
    glm::vec2 cellSize_{100.0f};
    glm::vec2 cellSpacing_{0.0f};
    int columns_ = 0;
};

}  // namespace Engine::Ui
