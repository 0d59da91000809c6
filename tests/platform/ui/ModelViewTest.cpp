/*
 * Renders a model into a widget and reads pixels back to see it, then sends pointer events and
 * adds up the drags the widget reports. The model is drawn in a pass of its own, which has to run
 * before the frame whose UI shows the result.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFixture.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/WidgetTree.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

using ModelViewTest = RenderTest;

}  // namespace

TEST_F(ModelViewTest, ShowsItsModelInsideTheWidgetAndReportsDrags) {
    // An item far from the world, with a camera of its own that the frame does not use.
    Object& item = Object::Create("item");
    item.SetPosition({100, 0, 0});
    auto& r = item.AddComponent<MeshRenderer>(Square(1.0f));
    // Unlit, the square shows its plain tint, so the pixel can be compared with pure green.
    r.Material().lit = false;
    r.Material().tint = {0, 1, 0, 1};
    Object& eye = Object::Create("itemCamera", &item);
    eye.SetLocalPosition({0, 0, -3});
    Camera& camera = eye.AddComponent<Camera>();
    // Switched off, the camera is not picked up by the frame; the view gets it explicitly further
    // down.
    camera.SetEnabled(false);

    Object& screen = Build::Empty("Screen").With([](Object& o) { o.AddComponent<Ui::Canvas>(); }).Make();
    Object& view = Build::Empty("Preview").Size(400, 400).Make(&screen);
    auto& preview = view.AddComponent<Ui::ModelView>();
    preview.SetBackground({0, 0, 1, 1});

    // No model yet: the background alone.
    Image before = Frame([](Painter& p) { Ui::DrawCanvases(p); });
    // Pixels are half of canvas units here, so (270, 480) is the widget's centre at (540, 960).
    EXPECT_TRUE(Near(PixelAt(before, 270, 480), {0, 0, 255}));

    preview.SetModel(&item);
    preview.SetCamera(&camera);
    World::Get().Frame(1.0 / 30);
    Ui::ModelView::RenderAll(*renderer_);
    renderer_->RenderFrame(World::Get(), window_->Target(), [](Painter& p) { Ui::DrawCanvases(p); });
    Image shot = window_->Target().ReadPixels();
    EXPECT_TRUE(Near(PixelAt(shot, 270, 480), {0, 255, 0})) << "the model in the middle";
    // The widget spans pixels 170..370 by 380..580, so this point lies 5 pixels inside its corner.
    EXPECT_TRUE(Near(PixelAt(shot, 175, 385), {0, 0, 255})) << "the background in the widget's corner";

    glm::vec2 moved{0};
    preview.Dragged.Add([&moved](glm::vec2 d) { moved += d; });
    auto& events = Ui::EventSystem::Get();
    Ui::InputEvent e;
    // The press starts on the widget's centre. The moves add 60 and 40, and the release at the
    // same place adds nothing, which makes 100.
    for (auto [type, x] : {std::pair{Ui::InputEventType::PointerDown, 540.0f},
                           {Ui::InputEventType::PointerMove, 600.0f},
                           {Ui::InputEventType::PointerMove, 640.0f},
                           {Ui::InputEventType::PointerUp, 640.0f}}) {
        e.type = type;
        e.position = {x, 960};
        events.Handle(e);
    }
    EXPECT_FLOAT_EQ(moved.x, 100);
}
