#include <gtest/gtest.h>

#include "app/cipher/CipherKey.h"
#include "app/cipher/TextCipher.h"
#include "app/db/TempDataFolder.h"
#include "platform/app/PositionOverride.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/location/Coordinates.h"
#include "start/InitApp.h"
#include "worldmap/location/BackgrondMovementManager.h"

namespace {

class SimulatedStartTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        auto& settings = Engine::Settings::Get();
        settings.Reset();
        Engine::DeclarePlatformSettings(settings);
        Quarn::Cipher::DeclareSettings(settings);
        Engine::PositionOverride::Clear();
    }
    void TearDown() override {
        Engine::PositionOverride::Clear();
        Engine::Settings::Get().Reset();
    }
};

// A walk on the desktop goes on where the last run left off, rather than back in the middle of the map (whose way
// back the map would also pay as walked); a position set from outside comes first.
TEST_F(SimulatedStartTest, TheWalkStartsWhereTheLastRunLeftOff) {
    const auto middle = Quarn::Start::InitApp::SimulatedStart();
    Engine::Files::Replace(Engine::Paths::DataDir() / BackgrondMovementManager::kFileName,
                           Utility::Encode(Engine::CoordinatesToJson({37.7681, -122.4462, 0.0, 100.0})));
    auto start = Quarn::Start::InitApp::SimulatedStart();
    ASSERT_TRUE(start);
    EXPECT_DOUBLE_EQ(start->latitude, 37.7681);
    EXPECT_DOUBLE_EQ(start->longitude, -122.4462);
    EXPECT_FALSE(middle && middle->latitude == 37.7681) << "without a saved place the walk starts in the map's middle";

    Engine::PositionOverride::Set({35.0, 139.0});
    EXPECT_DOUBLE_EQ(Quarn::Start::InitApp::SimulatedStart()->latitude, 35.0);
}

}  // namespace
