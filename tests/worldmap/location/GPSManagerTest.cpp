#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/io/Settings.h"
#include "platform/location/LocationManager.h"
#include "worldmap/location/GPSManager.h"

namespace {

using Engine::Object;

class GPSManagerTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
    }
    void TearDown() override { Engine::World::Get().Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::World::Get().Frame(1.0 / 30);
    }
};

// Metres and degrees about the manager's position: 111 km a degree north, 91 km a degree east, both ways.
TEST_F(GPSManagerTest, MetresAndDegreesConvertAboutItsPosition) {
    GPSManager& gps = Object::Create("Manager").AddComponent<GPSManager>();
    gps.SetLat(35.0f);
    gps.SetLon(139.0f);
    const auto there = gps.CaleRelativeGeo(910.0f, -222.0f);
    EXPECT_FLOAT_EQ(there[0], 35.0f - 0.002f);
    EXPECT_FLOAT_EQ(there[1], 139.0f + 0.01f);
    EXPECT_EQ(gps.CaleRelativeGeo(0.0f, 0.0f), (std::array<float, 2>{35.0f, 139.0f}));
    const glm::vec2 back = gps.CalcRelativeVector(there[0], there[1]);
    EXPECT_NEAR(back.x, 910.0f, 1.0f);
    EXPECT_NEAR(back.y, -222.0f, 1.0f);
}

// Off the editor it starts the location service and follows its fixes; a marker stands at its own place around it,
// high over the ground, and goes at a tap.
TEST_F(GPSManagerTest, ItFollowsTheServiceAndSetsMarkersOutAroundItself) {
    GPSManager& gps = Object::Create("Manager").AddComponent<GPSManager>();
    Object& marker = Object::Create("Marker");
    marker.SetLocalScale({1.0f, 4.0f, 1.0f});
    NoPlayerEntity& entity = marker.AddComponent<NoPlayerEntity>();
    entity.lat = 47.001f;
    entity.lon = 9.52f;
    Frames(2);
    Engine::LocationManager* location = Engine::LocationManager::Find();
    ASSERT_NE(location, nullptr) << "the service was started";
    EXPECT_TRUE(location->CompassEnabled());
    Engine::Coordinates fix;
    fix.latitude = 47.0;
    fix.longitude = 9.51;
    location->SetCurrentLocation(fix);
    Frames(45);
    EXPECT_TRUE(gps.IsGotGPS());
    EXPECT_EQ(gps.Notification(), nullptr);
    EXPECT_FLOAT_EQ(gps.Lat(), 47.0f);
    EXPECT_FLOAT_EQ(gps.Lon(), 9.51f);
    EXPECT_FLOAT_EQ(entity.Height(), 102.0f);
    EXPECT_NEAR(marker.Position().x, 910.0f, 1.0f);
    EXPECT_NEAR(marker.Position().z, 111.0f, 1.0f);
    EXPECT_FLOAT_EQ(marker.Position().y, 102.0f);
    entity.OnClick();
    Frames(1);
    EXPECT_EQ(Engine::World::Get().Find("Marker"), nullptr);
}

// In the editor it reads nothing and stands at its fixed place; the game's own position service, which it never
// started, keeps running after it has gone.
TEST_F(GPSManagerTest, InTheEditorItStandsAtItsFixedPlaceAndLeavesTheGamesServiceRunning) {
    Engine::Settings::Get().DeclareBool("developer", true);
    Engine::LocationManager& game = Engine::LocationManager::FindOrStart({47.0, 9.5});
    ASSERT_EQ(game.Status(), Engine::LocationStatus::Running);
    Object& holder = Object::Create("Manager");
    GPSManager& gps = holder.AddComponent<GPSManager>();
    Frames(40);
    EXPECT_TRUE(gps.IsGotGPS());
    EXPECT_FLOAT_EQ(gps.Lat(), 35.6813f);
    EXPECT_FLOAT_EQ(gps.Lon(), 139.76608f);
    EXPECT_EQ(gps.Notification(), nullptr);
    Object::Destroy(holder);
    Frames(1);
    EXPECT_EQ(game.Status(), Engine::LocationStatus::Running);
    Engine::Settings::Get().Reset();
}

}  // namespace
