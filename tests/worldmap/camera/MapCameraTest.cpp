/*
 * Checks how the map camera limits its height, spreads its fog and decides which object a press
 * reaches. Picking is a static function that takes the camera's object, a press position and a
 * canvas size, so most tests need no MapCamera component; it still depends on shared state, since
 * a battle manager in the registry can block it. The last test goes the longer way, through the
 * input queue and a frame, to a debugging label.
 */
#include <gtest/gtest.h>

#include "app/db/MapObjectRemoval.h"
#include "app/registry/Locator.h"
#include "battle/BattleManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/map/MapFeature.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Label.h"
#include "worldmap/MapObject.h"
#include "worldmap/camera/MapCamera.h"
#include "worldmap/camera/MapRaycast.h"

namespace {

using Engine::Object;

// Counts the clicks that arrive through the virtual OnClick, which shows that SendClick finds a
// derived component on the object it is given.
class Tapped : public MapObject {
  public:
    int taps = 0;
    void OnClick() override { ++taps; }
};

class MapCameraTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        eye_ = &Object::Create("Main Camera");
        eye_->AddComponent<Engine::Camera>();
        eye_->SetPosition({0.0f, 20.0f, -20.0f});
        // The camera looks down at the origin, where Thing leaves its sphere of radius 2, so a
        // press in the middle of the canvas meets whatever the test has created.
        eye_->LookAt({0.0f, 0.0f, 0.0f});
    }
    void TearDown() override {
        Locator::ProvideBattleManager(nullptr);
        Engine::World::Get().Reset();
    }
    static Object& Thing(const char* tag) {
        Object& thing = Object::Create("thing");
        thing.SetTag(tag);
        thing.AddComponent<Engine::SphereCollider>(glm::vec3(0.0f), 2.0f);
        return thing;
    }
    // (270, 480) is the exact centre of the 540 by 960 canvas passed with it, so the ray runs
    // along the camera's view direction to the origin.
    Object* PickCentre() const { return MapCamera::PickMapObject(*eye_, {270.0f, 480.0f}, {540.0f, 960.0f}); }

    Object* eye_ = nullptr;
};

TEST_F(MapCameraTest, TheHeightStaysWithinItsRange) {
    MapCamera& camera = eye_->AddComponent<MapCamera>();
    // Heights are held between 500 and 3000: 10000 comes back as 3000, 100 as 500, and 1000 is
    // kept as it is.
    for (auto [asked, kept] : {std::pair{10000.0f, 3000.0f}, {100.0f, 500.0f}, {1000.0f, 1000.0f}}) {
        camera.SetCameraHeight(asked);
        EXPECT_EQ(camera.CameraHeight(), kept) << asked;
    }
}

// Pulled back to its farthest, the view still shows the streets about the player; at the starting distance of 45 m
// the fog lies where the map's air has it.
TEST(MapCameraFog, TheLandAboutThePlayerStaysClearAtEveryZoom) {
    const Engine::Atmosphere air;
    EXPECT_EQ(MapCamera::FogAt(45.0f), glm::vec2(air.fogStart, air.fogEnd));
    for (float distance : {10.0f, 45.0f, 120.0f, 200.0f}) {
        const glm::vec2 fog = MapCamera::FogAt(distance);
        // Fog may begin at most 5 m before the player's distance and must end at least 100 m
        // beyond it. At 200 m that means a start of 195 or more and an end of 300 or more.
        EXPECT_GE(fog.x, distance - 5.0f) << distance;
        EXPECT_GE(fog.y - distance, 100.0f) << distance;
    }
}

TEST_F(MapCameraTest, APressReachesOnlyAMapObjectUnderIt) {
    Object& untagged = Thing("Untagged");
    EXPECT_EQ(PickCentre(), nullptr);
    // Removed at once because the next thing is created at the same spot, and this one would share
    // the ray with it.
    Object::DestroyImmediate(untagged);
    Object& mapObject = Thing(std::string(kMapObjectTag).c_str());
    auto& tapped = mapObject.AddComponent<Tapped>();
    EXPECT_EQ(PickCentre(), &mapObject);
    // Off to the side of it, nothing.
    EXPECT_EQ(MapCamera::PickMapObject(*eye_, {20.0f, 900.0f}, {540.0f, 960.0f}), nullptr);
    MapCamera::SendClick(mapObject);
    EXPECT_EQ(tapped.taps, 1);
}

TEST_F(MapCameraTest, NoPressReachesAMapObjectDuringABattle) {
    Object& mapObject = Thing(std::string(kMapObjectTag).c_str());
    Object& manager = Object::Create("Manager");
    auto& battle = manager.AddComponent<BattleManager>();
    Locator::ProvideBattleManager(&battle);
    // The flag is read at the moment of the press: the same object is refused while it is set and
    // found again as soon as it is cleared.
    battle.SetBattleMode(true);
    EXPECT_EQ(PickCentre(), nullptr);
    battle.SetBattleMode(false);
    EXPECT_EQ(PickCentre(), &mapObject);
}

}  // namespace

TEST_F(MapCameraTest, TheDevelopersInspectorNamesTheMapFeatureUnderATap) {
    eye_->AddComponent<MapRaycast>();
    Object& info = Object::Create("DebugMapInfo");
    auto& label = info.AddComponent<Engine::Ui::Label>();
    for (auto [kind, shown] : {std::pair{"park", "park"}, {"", "Nof Found"}}) {
        Object& thing = Thing("Untagged");
        if (*kind) thing.AddComponent<Engine::Map::MapFeature>(kind, "landuse", Engine::Map::FeatureGroup::Green);
        // Pushing only queues the press. Dispatch has to deliver it before the frame in which the
        // label's text is expected to change.
        Engine::Input::Push(
            Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown, 0, Engine::Input::kCanvasSize / 2.0f));
        Engine::Input::Dispatch();
        Engine::World::Get().Frame(1.0 / 30);
        EXPECT_EQ(label.GetText(), shown) << kind;
        Object::DestroyImmediate(thing);
        // Clears the input state so that the second press starts afresh and not as a continuation
        // of the first.
        Engine::Input::Reset();
    }
}
