/*
 * Checks where layout puts widgets, with rectangles worked out by hand as x, y, width and height
 * from the bottom left. It starts from the bare anchor arithmetic, goes on to stretched and scaled
 * children, then to columns, rows and grids, and ends with a row whose height depends on wrapped
 * text. Apart from the anchor arithmetic, the tests build a tree under a canvas, run a layout pass
 * and only then read the rectangles. After a change to the tree another pass is needed before
 * reading again.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/WidgetTree.h"

using namespace Engine;
using namespace Engine::Ui;
using Engine::Ui::Testing::UiTest;

namespace {

// Compares field by field, so a failure names the wrong coordinate along with the case.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_FLOAT_EQ(got.x, want.x) << what;
    EXPECT_FLOAT_EQ(got.y, want.y) << what;
    EXPECT_FLOAT_EQ(got.w, want.w) << what;
    EXPECT_FLOAT_EQ(got.h, want.h) << what;
}

// Sets no anchors, so outside a layout group the child sits centred in its parent: 600 x 400 on
// the canvas gives x 240, y 760.
Widget& Child(Object& parent, const std::string& name, glm::vec2 size) {
    auto& w = Widget::Of(Object::Create(name, &parent));
    w.SetSize(size);
    return w;
}

}  // namespace

// The position moves the pivot from its place between the anchors. For the top left corner the
// anchor is at (100, 1000), the pivot lands at (110, 980), and as the pivot is the upper edge, y
// is 980 - 50 = 930.
TEST(Anchors, PlaceAgainstTheParent) {
    const Rect parent{100, 200, 400, 800};
    struct Case {
        const char* what;
        // The size is added to the span between the anchors: with equal anchors it is the size
        // itself, while stretched over 400 a size of -40 leaves 360.
        glm::vec2 min, max, pivot, position, size;
        Rect want;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 575, 100, 50}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {110, 930, 100, 50}},
        {"bottom right, pivot there", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50}, {390, 210, 100, 50}},
        {"stretched, shrunk by 40 and 60", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {120, 230, 360, 740}},
        {"inner share of the parent",
         {0.1f, 0.1f},
         {0.9f, 0.448f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {140, 280, 320, 278.4f}},
        {"top strip 100 high", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {100, 900, 400, 100}},
    };
    for (const Case& c : cases)
        ExpectRect(AnchoredRect(parent, c.min, c.max, c.pivot, c.position, c.size), c.want, c.what);
}

TEST_F(UiTest, StretchKeepsMarginsAndObjectOffsetsMoveWithChildren) {
    Object& root = Object::Create("Canvas");
    root.AddComponent<Canvas>();
    Widget& panel = Child(root, "Panel", {600, 400});
    Widget& inner = Child(panel.Owner(), "Inner", {0, 0});
    // The margins go left, bottom, right, top: the width is 600 - 10 - 30 = 560, the height 400 -
    // 20 - 40 = 340, and the corner moves by (10, 20).
    inner.Stretch(10, 20, 30, 40);
    UpdateLayout();
    ExpectRect(panel.CanvasRect(), {240, 760, 600, 400}, "panel");
    ExpectRect(inner.CanvasRect(), {250, 780, 560, 340}, "stretched child");

    // A shake or punch moves and scales the object; its children follow, scaled about the panel's pivot.
    panel.Owner().SetLocalPosition({5, -5, 0});
    // The pivot moves from (540, 960) to (545, 955), and the doubled 1200 x 800 panel around it
    // starts at (-55, 555). The child's margins double too, so it starts 20 and 40 further in.
    panel.Owner().SetLocalScale(glm::vec3(2.0f, 2.0f, 1.0f));
    UpdateLayout();
    ExpectRect(panel.CanvasRect(), {-55, 555, 1200, 800}, "scaled panel");
    ExpectRect(inner.CanvasRect(), {-35, 595, 1120, 680}, "scaled child");
}

// In a column the first child is at the top: 500 - 10 - 50 = 440, then 440 - 20 - 100 = 320. A
// flexible child takes what is left along the group: the children and gaps need 240 of 480, so the
// middle one grows from 100 to 340. In the row 90 is left, so 200 becomes 290.
TEST_F(UiTest, LayoutGroupsPlaceChildren) {
    Object& root = Object::Create("Canvas");
    root.AddComponent<Canvas>();
    struct Case {
        const char* what;
        bool vertical;
        Align align;
        bool stretch;
        float flexibleSecond;  // < 0: none
        std::vector<Rect> want;
    };
    // A 500 x 500 group at the bottom left, padding 10, spacing 20, children of 100x50, 200x100 and 50x50.
    const Case cases[] = {
        {"column from the top left",
         true,
         Align::TopLeft,
         false,
         -1,
         {{10, 440, 100, 50}, {10, 320, 200, 100}, {10, 250, 50, 50}}},
        {"column centred",
         true,
         Align::Center,
         false,
         -1,
         {{200, 320, 100, 50}, {150, 200, 200, 100}, {225, 130, 50, 50}}},
        {"column stretching across",
         true,
         Align::TopLeft,
         true,
         -1,
         {{10, 440, 480, 50}, {10, 320, 480, 100}, {10, 250, 480, 50}}},
        {"column with a flexible middle",
         true,
         Align::TopLeft,
         false,
         1,
         {{10, 440, 100, 50}, {10, 80, 200, 340}, {10, 10, 50, 50}}},
        {"row from the bottom right",
         false,
         Align::BottomRight,
         false,
         -1,
         {{100, 10, 100, 50}, {220, 10, 200, 100}, {440, 10, 50, 50}}},
        {"row with a flexible middle, centred across",
         false,
         Align::Left,
         false,
         1,
         {{10, 225, 100, 50}, {130, 200, 290, 100}, {440, 225, 50, 50}}},
    };
    for (const Case& c : cases) {
        Object& holder = Object::Create(c.what, &root);
        auto& w = Widget::Of(holder);
        // With anchors and pivot at the bottom left the group starts at (0, 0), so the expected
        // rectangles need no offset.
        w.SetAnchors({0, 0}, {0, 0});
        w.SetPivot({0, 0});
        w.SetSize({500, 500});
        // The casts give both branches one type, the shared base through which the settings below
        // are made.
        LinearLayout& group = c.vertical ? static_cast<LinearLayout&>(holder.AddComponent<Column>())
                                         : static_cast<LinearLayout&>(holder.AddComponent<Row>());
        group.SetPadding(Padding::All(10));
        group.SetSpacing(20);
        group.SetChildAlignment(c.align);
        group.SetStretchAcross(c.stretch);
        // Braced initialisers run from left to right, so the children are created in the order a,
        // b, c, which is the order the group places them in.
        Widget* kids[] = {&Child(holder, "a", {100, 50}), &Child(holder, "b", {200, 100}),
                          &Child(holder, "c", {50, 50})};
        // Only the second child becomes flexible, and only along the group's own direction; across
        // it the child keeps its size.
        if (c.flexibleSecond > 0) {
            auto& e = kids[1]->Owner().AddComponent<LayoutElement>();
            (c.vertical ? e.SetFlexibleHeight(c.flexibleSecond) : e.SetFlexibleWidth(c.flexibleSecond));
        }
        UpdateLayout();
        for (int i = 0; i < 3; ++i)
            ExpectRect(kids[i]->CanvasRect(), c.want[static_cast<std::size_t>(i)],
                       std::string(c.what) + " #" + std::to_string(i));
        holder.SetActive(false);
    }
}

TEST_F(UiTest, GridFillsRowsAndGroupsFitTheirContent) {
    Object& root = Object::Create("Canvas");
    root.AddComponent<Canvas>();
    Object& holder = Object::Create("Grid", &root);
    auto& w = Widget::Of(holder);
    // Pinned by its top left corner, the grid keeps its upper edge at 1920 and grows downwards as
    // its height is fitted.
    w.SetAnchors({0, 1}, {0, 1});
    w.SetPivot({0, 1});
    w.SetSize({350, 0});
    auto& grid = holder.AddComponent<Grid>();
    grid.SetCellSize({100, 80});
    grid.SetCellSpacing({10, 20});
    grid.SetPadding(Padding::All(5));
    grid.SetFitHeight(true);
    std::vector<Widget*> cells;
    // The children ask for 1 x 1, yet the rectangles below expect the grid's cell size of 100 x
    // 80.
    for (int i = 0; i < 5; ++i) cells.push_back(&Child(holder, "cell", {1, 1}));
    UpdateLayout();
    // (350 - 10 + 10) / 110: three columns; two rows, so 5 + 80 + 20 + 80 + 5 high.
    EXPECT_EQ(grid.ColumnsFor(350), 3);
    ExpectRect(w.CanvasRect(), {0, 1920 - 190, 350, 190}, "fitted grid");
    ExpectRect(cells[0]->CanvasRect(), {5, 1920 - 85, 100, 80}, "first cell");
    ExpectRect(cells[2]->CanvasRect(), {225, 1920 - 85, 100, 80}, "third cell");
    ExpectRect(cells[3]->CanvasRect(), {5, 1920 - 185, 100, 80}, "fourth cell, second row");

    // A hidden child takes no room.
    cells[4]->Owner().SetActive(false);
    // Both cells of the second row have to go before the grid gets shorter. One row is left: 5 +
    // 80 + 5 = 90.
    cells[3]->Owner().SetActive(false);
    UpdateLayout();
    EXPECT_FLOAT_EQ(w.CanvasRect().h, 90);
}

TEST_F(UiTest, ARowIsAsHighAsItsTextWrappedAtTheWidthItGets) {
    // A list row: a 100-wide icon and a flexible label of a long line, in a row 400 wide that fits its height.
    Object& root = Object::Create("Canvas");
    root.AddComponent<Canvas>();
    Object& holder = Object::Create("Row", &root);
    auto& w = Widget::Of(holder);
    w.SetAnchors({0, 1}, {0, 1});
    w.SetPivot({0, 1});
    w.SetSize({400, 0});
    auto& row = holder.AddComponent<Row>();
    row.SetFitHeight(true);
    Child(holder, "Icon", {100, 40});
    Object& text = Object::Create("Text", &holder);
    Widget& textWidget = Widget::Of(text);
    auto& label = text.AddComponent<Label>();
    label.SetText("A prophesied whistling wand of the nocturne, ATK 8, fire 12, water 30");
    label.SetAutoSize(true);
    auto& element = text.AddComponent<LayoutElement>();
    element.SetFlexibleWidth(1);
    // A preferred width of 0 keeps the long line from claiming its natural width; the label then
    // gets just the free room, 400 - 100 = 300.
    element.SetPreferredWidth(0);
    UpdateLayout();
    // Measuring with 300 wraps at that width, while 0 sets no limit and gives the height of the
    // unbroken line.
    const glm::vec2 wrapped = label.Measure(300);
    // If the text fitted on one line the checks below would prove nothing about wrapping, so the
    // test stops here.
    ASSERT_GT(wrapped.y, label.Measure(0).y) << "the line wraps at 300";
    EXPECT_FLOAT_EQ(w.CanvasRect().h, wrapped.y) << "the row holds every line";
    ExpectRect(textWidget.CanvasRect(), {100, 1920 - wrapped.y, 300, wrapped.y}, "the label");
}
