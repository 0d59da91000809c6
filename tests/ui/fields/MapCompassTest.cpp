/*
 * Checks that the compass follows the camera's yaw: an angle of any sign becomes one from 0 up to
 * 360, and the needle turns by it.
 */
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "ui/fields/MapCompassUI.h"

namespace {

using Engine::Object;

TEST(MapCompassUI, TheYawIsMadePositive) {
    // Whole turns are taken away or added: 370 becomes 10, -90 becomes 270, and -360 becomes 0,
    // not 360.
    for (auto [euler, yaw] : {std::pair{0.0f, 0.0f}, {-90.0f, 270.0f}, {370.0f, 10.0f}, {-360.0f, 0.0f}})
        EXPECT_FLOAT_EQ(MapCompassUI::YawOf(euler), yaw) << euler;
}

TEST(MapCompassUI, TheNeedleTurnsWithTheCamera) {
    Engine::World::Get().Reset();
    Object& cam = Object::Create("Main Camera");
    Object& needle = Object::Create("Needle");
    auto& compass = Object::Create("Compass").AddComponent<MapCompassUI>();
    // Camera and needle are set by hand here, before the first frame reads them.
    compass.cam = Engine::Handle<Object>(cam);
    compass.compassImg = Engine::Handle<Object>(needle);
    cam.SetEulerAngles({30, -45, 0});
    Engine::World::Get().Frame(1.0 / 30);
    EXPECT_NEAR(compass.camYRot, 315.0f, 1e-3f);
    EXPECT_NEAR(MapCompassUI::YawOf(needle.LocalEulerAngles().z), 315.0f, 1e-3f);
    // The needle is left alone while the camera keeps its yaw.
    needle.SetLocalEulerAngles({0, 0, 5});
    cam.SetEulerAngles({60, -45, 0});
    Engine::World::Get().Frame(1.0 / 30);
    EXPECT_NEAR(MapCompassUI::YawOf(needle.LocalEulerAngles().z), 5.0f, 1e-3f);
    Engine::World::Get().Reset();
}

}  // namespace
