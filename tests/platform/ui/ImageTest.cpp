#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/WidgetTree.h"

using namespace Engine;
using namespace Engine::Ui;
using Engine::Ui::Testing::UiTest;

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
            ASSERT_EQ(call.kind, "fill");
            area += call.rect.w * call.rect.h;
            EXPECT_GE(call.rect.x, c.within.x - 1e-3f);
            EXPECT_GE(call.rect.y, c.within.y - 1e-3f);
            EXPECT_LE(call.rect.x + call.rect.w, c.within.x + c.within.w + 1e-3f);
            EXPECT_LE(call.rect.y + call.rect.h, c.within.y + c.within.h + 1e-3f);
        }
        EXPECT_NEAR(area / (200 * 200), c.amount, 0.02) << EnumName(c.method) << " " << c.amount;
    }
    image.SetFillAmount(0);
    Testing::RecordingPainter none;
    DrawCanvases(none);
    EXPECT_TRUE(none.calls.empty());
}
