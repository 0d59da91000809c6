/*
 * Draws UI images on a 1080 x 1920 canvas, y running upwards, and checks how much of itself a
 * partly filled image paints, when one canvas covers those below it, and which rectangles an image
 * surely hides. The first two tests read the calls a recording painter collected; the last asks
 * for the hidden rectangles directly after a layout. Two of the tables carry a function that
 * alters a fresh opaque image before the check. The objects around that image outlive a case, so
 * each pass has to remove its own image and undo what it did to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "UiTestSupport.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/WidgetTree.h"

using namespace Engine;
using namespace Engine::Ui;
using Engine::Ui::Testing::UiTest;

// The share is measured by adding up the areas of the recorded rectangles. A horizontal fill of
// 0.3 on the 200 wide widget must stay within 0.3 x 200 = 60 units from its left edge.
TEST_F(UiTest, FilledImagesShowTheirShare) {
    Object& screen = Object::Create("Screen");
    screen.AddComponent<Canvas>();
    Object& o = Object::Create("Gauge", &screen);
    Widget::Of(o).SetSize({200, 200});  // x 440..640, y 860..1060
    auto& image = o.AddComponent<Ui::Image>();
    image.SetType(ImageType::Filled);
    struct Case {
        FillMethod method;
        float amount;
        // For the radial cases of 0.75 and 0.9 this is the whole widget, so there the area alone
        // tells how much was filled.
        Rect within;  // every piece drawn lies inside this
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0.3f, {440, 860, 60, 200}}, {FillMethod::Vertical, 0.5f, {440, 860, 200, 100}},
        {FillMethod::Radial, 0.25f, {540, 960, 100, 100}},  // the quarter from twelve to three o'clock
        {FillMethod::Radial, 0.5f, {540, 860, 100, 200}},    {FillMethod::Radial, 0.75f, {440, 860, 200, 200}},
        {FillMethod::Radial, 0.9f, {440, 860, 200, 200}},
    };
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillAmount(c.amount);
        Testing::RecordingPainter painter;
        DrawCanvases(painter);
        float area = 0;
        for (auto& call : painter.calls) {
            // A call of another kind would add a rectangle that is no painted area, so the test
            // stops here and does not sum it.
            ASSERT_EQ(call.kind, "fill");
            area += call.rect.w * call.rect.h;
            EXPECT_GE(call.rect.x, c.within.x - 1e-3f);
            EXPECT_GE(call.rect.y, c.within.y - 1e-3f);
            EXPECT_LE(call.rect.x + call.rect.w, c.within.x + c.within.w + 1e-3f);
            EXPECT_LE(call.rect.y + call.rect.h, c.within.y + c.within.h + 1e-3f);
        }
        // The slack is 0.02 of the widget, 800 of its 40000 square units, since upright rectangles
        // can only come near the slanted edge of a radial fill.
        EXPECT_NEAR(area / (200 * 200), c.amount, 0.02) << EnumName(c.method) << " " << c.amount;
    }
    // An amount of zero must give no draw call at all, not merely an empty piece.
    image.SetFillAmount(0);
    Testing::RecordingPainter none;
    DrawCanvases(none);
    EXPECT_TRUE(none.calls.empty());
}

// A window whose backdrop hides the whole screen covers what lies beneath: the canvases below it go undrawn (and the
// world with them). A backdrop that lets anything through covers nothing.
TEST_F(UiTest, AnOpaqueBackdropOverTheWholeCanvasCoversWhatLiesBeneath) {
    Object& map = Object::Create("Map");
    map.AddComponent<Canvas>();
    Object& road = Object::Create("Road", &map);
    Widget::Of(road).SetSize({100, 100});
    // Pure red marks the road: the check below finds it among the recorded calls by this colour,
    // so nothing else here may use it.
    road.AddComponent<Ui::Image>().SetColor({1, 0, 0, 1});
    Object& bag = Object::Create("Bag");
    bag.AddComponent<Canvas>().SetSortOrder(10);

    struct Case {
        const char* what;
        // Runs on a backdrop that is already stretched over the canvas and opaque, so a case
        // states just its departure from that.
        std::function<void(Object&)> make;
        bool covers;
    };
    const Case cases[] = {
        {"plain and opaque", [](Object&) {}, true},
        {"translucent",
         [](Object& o) {
             // An alpha of 0.9 is enough to lose the cover; nearly opaque does not count.
             o.GetComponent<Ui::Image>()->SetColor({0, 0, 0, 0.9f});
         },
         false},
        {"short of an edge", [](Object& o) { Widget::Of(o).Stretch(0, 0, 0, 8); }, false},
        {"rounded", [](Object& o) { o.GetComponent<Ui::Image>()->SetCornerRadius(16); }, false},
        {"fading in", [](Object& o) { Widget::Of(o).SetOpacity(0.5f); }, false},
        {"hidden", [](Object& o) { o.SetActive(false); }, false},
        {"a sprite", [](Object& o) { o.GetComponent<Ui::Image>()->SetSprite(Sprite{}); }, false},
    };
    for (const Case& c : cases) {
        Object& backdrop = Object::Create("Backdrop", &bag);
        Widget::Of(backdrop).Stretch();
        backdrop.AddComponent<Ui::Image>().SetColor({0.1f, 0.1f, 0.2f, 1});
        c.make(backdrop);
        Testing::RecordingPainter painter;
        DrawCanvases(painter);
        // The comparison is false both for no covering canvas and for a different one, so the
        // cases that cover nothing accept either.
        EXPECT_EQ(CoveringCanvas() == bag.GetComponent<Canvas>(), c.covers) << c.what;
        const bool roadDrawn = std::any_of(painter.calls.begin(), painter.calls.end(),
                                           [](const auto& call) { return call.color == glm::vec4(1, 0, 0, 1); });
        EXPECT_EQ(roadDrawn, !c.covers) << c.what;
        // Without this the opaque backdrop of the first case would go on covering the map in the
        // later ones.
        Object::DestroyImmediate(backdrop);
    }
    // The bag closed: the map shows again.
    bag.SetActive(false);
    EXPECT_EQ(CoveringCanvas(), nullptr);
}

// The world is left out under what hides it for certain: a plain opaque image, drawn in from its rounded corners and
// cut to what clips it. Whatever could let the world show through hides nothing.
TEST_F(UiTest, OpaqueImagesHideTheirInsideButNotWhatCouldShowThrough) {
    // The panel of each case sits centred in the frame, at x 440..640 and y 860..1060. A corner
    // radius of 24 takes 24 off every side: 440 + 24 = 464 and 200 - 48 = 152.
    Object& screen = Object::Create("Screen");
    screen.AddComponent<Canvas>();
    Object& frame = Object::Create("Frame", &screen);
    Widget::Of(frame).SetSize({400, 400});  // x 340..740, y 760..1160
    struct Case {
        const char* what;
        std::function<void(Object& panel)> make;
        std::vector<Rect> hidden;
    };
    const Case cases[] = {
        {"plain and opaque", [](Object&) {}, {{440, 860, 200, 200}}},
        {"rounded", [](Object& o) { o.GetComponent<Ui::Image>()->SetCornerRadius(24); }, {{464, 884, 152, 152}}},
        {"clipped",
         [](Object& o) {
             // Shifted by 150 the panel spans x 590..790, and the clipping frame ends at 740,
             // which leaves a width of 150.
             Widget::Of(o).SetAnchoredPosition({150, 0});
             Widget::Of(*o.Parent()).SetClipsChildren(true);
         },
         {{590, 860, 150, 200}}},
        {"translucent",
         [](Object& o) {
             o.GetComponent<Ui::Image>()->SetColor({0, 0, 0, 0.9f});
         },
         {}},
        {"its frame fading in", [](Object& o) { Widget::Of(*o.Parent()).SetOpacity(0.5f); }, {}},
        {"turned",
         [](Object& o) {
             // Once turned, the panel is no longer an upright rectangle and is expected to report
             // none.
             o.SetLocalEulerAngles({0, 0, 10});
         },
         {}},
        {"a button, tinted by its state", [](Object& o) { o.AddComponent<Button>(); }, {}},
        {"a sprite", [](Object& o) { o.GetComponent<Ui::Image>()->SetSprite(Sprite{}); }, {}},
        {"a gauge", [](Object& o) { o.GetComponent<Ui::Image>()->SetType(ImageType::Filled); }, {}},
        {"hidden", [](Object& o) { o.SetActive(false); }, {}},
    };
    for (const Case& c : cases) {
        // Some cases change the frame through the panel's parent, and the frame is shared, so its
        // opacity and clipping are put back before each one.
        Widget::Of(frame).SetOpacity(1.0f);
        Widget::Of(frame).SetClipsChildren(false);
        Object& panel = Object::Create("Panel", &frame);
        Widget::Of(panel).SetSize({200, 200});
        panel.AddComponent<Ui::Image>().SetColor({0.1f, 0.1f, 0.2f, 1});
        c.make(panel);
        // Nothing is drawn in this test, so the new panel is laid out here before its rectangle is
        // asked for.
        UpdateLayout();
        const std::vector<Rect> hidden = OpaqueRects();
        // Stops on a different count, since the loop below indexes both lists with the same i.
        ASSERT_EQ(hidden.size(), c.hidden.size()) << c.what;
        for (std::size_t i = 0; i < hidden.size(); ++i) {
            EXPECT_FLOAT_EQ(hidden[i].x, c.hidden[i].x) << c.what;
            EXPECT_FLOAT_EQ(hidden[i].y, c.hidden[i].y) << c.what;
            EXPECT_FLOAT_EQ(hidden[i].w, c.hidden[i].w) << c.what;
            EXPECT_FLOAT_EQ(hidden[i].h, c.hidden[i].h) << c.what;
        }
        // A panel left behind would add its rectangle to the next case's list.
        Object::DestroyImmediate(panel);
    }
}
