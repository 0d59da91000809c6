/*
 * Drives the orbit camera with whole input events and World frames, not by calling its turning and
 * zooming methods. Send pushes an event, dispatches it and runs one frame, so a check that follows
 * sees the camera after its update. The widget handler is registered before the camera exists and
 * gets to claim a pointer event, which is what the panel test relies on. World, Clock, Input and
 * the event system are global, so SetUp resets them before the camera is made.
 */
#include <gtest/gtest.h>

#include "platform/app/WidgetInput.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/OrbitCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace Engine {
namespace {

class OrbitCameraTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        Input::Reset();
        Ui::EventSystem::Get().Reset();
        // Widgets first, as in the game.
        Input::AddHandler(100, [](const InputEvent& e) {
            // An event with no widget form leaves w empty, and the handler returns false without
            // asking the event system.
            auto w = ToWidgetEvent(e);
            return w && Ui::EventSystem::Get().Handle(*w);
        });
        orbit = &Object::Create("Camera").AddComponent<OrbitCamera>();
        orbit->SetTouchControls(true);
    }
    void TearDown() override {
        World::Get().Reset();
        Input::Reset();
        Ui::EventSystem::Get().Reset();
    }
    void Send(InputEvent e) {
        Input::Push(e);
        Input::Dispatch();
        World::Get().Frame(1.0 / 30);
    }
    // The release comes where the last move ended, so the whole travel is dx: for 200 the moves
    // land at 50, 100, 150 and 200 from the start.
    void DragAcross(glm::vec2 from, float dx) {
        Send(InputEvent::Pointer(InputEventType::PointerDown, 0, from));
        for (int i = 1; i <= 4; ++i)
            Send(InputEvent::Pointer(InputEventType::PointerMove, 0, from + glm::vec2(dx * i / 4.0f, 0)));
        Send(InputEvent::Pointer(InputEventType::PointerUp, 0, from + glm::vec2(dx, 0)));
    }
    OrbitCamera* orbit = nullptr;
};

TEST_F(OrbitCameraTest, FollowsItsTargetAsItMoves) {
    Object& player = Object::Create("Player");
    player.SetPosition({10, 0, -20});
    orbit->SetFollowTarget(&player);
    World::Get().Frame(1.0 / 30);
    player.SetPosition({15, 0, 40});
    World::Get().Frame(1.0 / 30);
    EXPECT_EQ(orbit->Target(), glm::vec3(15, 0, 40));
    // Straight behind and above the target, at the distance.
    EXPECT_NEAR(glm::distance(orbit->Owner().Position(), orbit->Target()), orbit->Distance(), 1e-3);
    // Once the followed object is gone, the target stays at the last place it was seen, and the
    // next frame must cope without the object.
    Object::DestroyImmediate(player);
    World::Get().Frame(1.0 / 30);
    EXPECT_EQ(orbit->Target(), glm::vec3(15, 0, 40));
    orbit->SetTarget({1, 2, 3});
    EXPECT_FALSE(orbit->FollowTarget());
}

TEST_F(OrbitCameraTest, DragTurnsAndPinchZoomsButNotThroughAWidget) {
    DragAcross({300, 900}, 200);
    // All 200 units count from a yaw of 0; no travel is lost to a drag threshold.
    EXPECT_NEAR(orbit->Yaw(), 200 * OrbitCamera::kDegreesPerCanvasUnit, 1e-4);

    float distance = orbit->Distance();
    InputEvent pinch;
    pinch.type = InputEventType::Pinch;
    pinch.position = {300, 900};
    pinch.zoom = 1;
    Send(pinch);
    EXPECT_NEAR(orbit->Distance(), distance / OrbitCamera::kZoomPerNotch, 1e-4);

    // A window lying on the map takes the drag, locked or not.
    Object& canvas = Object::Create("Window");
    canvas.AddComponent<Ui::Canvas>();
    Object& panel = Object::Create("Panel", &canvas);
    auto& w = Ui::Widget::Of(panel);
    w.SetAnchors({0, 0}, {0, 0});
    // Taken about its centre, the panel covers x 240 to 840 and y 300 to 700, so a drag from x 400
    // to 600 at y 500 stays on it throughout.
    w.SetAnchoredPosition({540, 500});
    w.SetSize({600, 400});
    panel.AddComponent<Ui::Image>();
    panel.AddComponent<Ui::Button>();
    World::Get().Frame(1.0 / 30);
    float yaw = orbit->Yaw();
    for (bool locked : {false, true}) {
        orbit->SetLockOverInterface(locked);
        DragAcross({400, 500}, 200);
        EXPECT_EQ(orbit->Yaw(), yaw) << "locked " << locked;
    }
    // This drag at y 1500 is well clear of the panel, so only the switched-off touch controls can
    // keep the yaw unchanged.
    orbit->SetTouchControls(false);
    DragAcross({300, 1500}, 200);
    EXPECT_EQ(orbit->Yaw(), yaw);
}

}  // namespace
}  // namespace Engine
