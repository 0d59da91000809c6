/*
 * Drives the light managers of the map, the snow mountain and the farm on a virtual clock and
 * checks the lights, the fog and the sky they leave behind. A test sets the second of the game day
 * with At, builds its lights and then its manager, and lets frames or a direct call to the manager
 * apply the period. Results are read back from the light components and from the shared
 * Engine::Atmosphere and CurrentSky state. The clock has to be set before the manager's first
 * frame, because that frame decides the period the test starts in.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/registry/Locator.h"
#include "field/FieldManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "worldmap/light/FieldLightManagers.h"
#include "worldmap/light/MapLightManager.h"

namespace {

using Engine::Object;
using Period = GameTime::TimePeriod;

// A game day starts on the hour of Unix time.
constexpr std::int64_t kDayStart = 1767225600;

class LightManagerTest : public testing::Test {
  protected:
    // The world and the clock are cleared before the virtual clock is switched on, so time depends
    // on the test and not on the machine. The content root has to be in place before a manager is
    // made, since the sky test needs its morning and day skies to be present.
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Paths::SetContentRoot(std::filesystem::path(HM_SOURCE_DIR) / "content");
        Locator::Reset();
        GameTime::gOffsetSec = 0;
    }
    void TearDown() override {
        Locator::Reset();
        Engine::World::Get().Reset();
    }
    // Moves the clock and nothing else. A manager notices the new time at its own periodic check
    // or when CheckTimePeriod is called.
    static void At(std::int64_t daySec) { Engine::Clock::SetUnixTime(kDayStart + daySec); }
    static void Frame() { Engine::World::Get().Frame(1.0 / 30.0); }
    static std::vector<float> Intensities(Object* group) {
        std::vector<float> values;
        for (auto* light : AbstractLightManager::LightsOf(group)) values.push_back(light->Intensity());
        return values;
    }
    static std::vector<glm::vec3> Colors(Object* group) {
        std::vector<glm::vec3> values;
        for (auto* light : AbstractLightManager::LightsOf(group)) values.push_back(light->Color());
        return values;
    }
    // Makes the light group before the manager and runs one frame, so the returned manager has
    // already applied the period of the current time. Call At first and read the lights through
    // group_ afterwards.
    MapLightManager& MapManager() {
        group_ = &MapLightManager::MakeLightGroup();
        auto& manager = Object::Create("Light").AddComponent<MapLightManager>();
        Frame();
        return manager;
    }
    // Null until MapManager has run, so tests that build their own lights pass their owner object
    // to Intensities instead.
    Object* group_ = nullptr;
};

TEST_F(LightManagerTest, TheGameDayHasFourPeriods) {
    At(0);
    auto& manager = MapManager();
    struct Case {
        std::int64_t daySec;
        Period period;
    };
    // Each boundary is tried on its last second and its first: 1199 is still morning and 1200 is
    // day. The game day is 3600 seconds long, so 3600 wraps to second 0 and is morning again.
    for (auto [daySec, period] : {Case{0, Period::morning}, Case{1199, Period::morning}, Case{1200, Period::day},
                                  Case{2399, Period::day}, Case{2400, Period::evening}, Case{2699, Period::evening},
                                  Case{2700, Period::night}, Case{3599, Period::night}, Case{3600, Period::morning}}) {
        At(daySec);
        manager.CheckTimePeriod();
        EXPECT_EQ(manager.CurrentTimePeriod(), period) << daySec;
    }
}

TEST_F(LightManagerTest, AtDuskTheFillsGoOutAndTheSunTurnsOrange) {
    At(2390);
    auto& manager = MapManager();
    EXPECT_EQ(manager.CurrentTimePeriod(), Period::day);
    EXPECT_EQ(Intensities(group_), (std::vector<float>{1.3f, 1.3f, 1.3f, 1.3f}));
    EXPECT_EQ(Colors(group_), (std::vector<glm::vec3>(4, glm::vec3(1.0f))));
    // Checked once a second: the change shows within the second after the hour.
    At(2400);
    // 31 frames of 1/30 s make about 1.03 s, just enough to be sure that one check has run since
    // the clock was moved.
    for (int i = 0; i < 31; ++i) Frame();
    EXPECT_EQ(manager.CurrentTimePeriod(), Period::evening);
    // One light carries the evening: the first keeps 1.3 and the three fills drop to 0. The fills
    // are dimmed, not recoloured, which is why the last one is still white below.
    EXPECT_EQ(Intensities(group_), (std::vector<float>{1.3f, 0.0f, 0.0f, 0.0f}));
    const auto colors = Colors(group_);
    EXPECT_EQ(colors[0], glm::vec3(AbstractLightManager::EveningLightColor));
    EXPECT_EQ(colors[3], glm::vec3(1.0f));
    EXPECT_EQ(Engine::Atmosphere::Current().fogColor, glm::vec3(AbstractLightManager::EveningFogColor));
    EXPECT_EQ(AbstractLightManager::CurrentSky().tint, AbstractLightManager::EveningSkyTintColor);

    At(2700);
    // Calling the check directly applies night at once, without waiting out the second between
    // checks.
    manager.CheckTimePeriod();
    EXPECT_EQ(Colors(group_)[0], glm::vec3(AbstractLightManager::NightLightColor));
    EXPECT_EQ(Engine::Atmosphere::Current().fogColor, glm::vec3(AbstractLightManager::NightFogColor));
    EXPECT_EQ(Engine::Atmosphere::Current().skyTint, glm::vec3(AbstractLightManager::NightSkyTintColor));
}

TEST_F(LightManagerTest, FromMorningToDayOnlyTheSkyChanges) {
    At(1100);
    auto& manager = MapManager();
    // Both skies are dereferenced below, so the test has to stop here if either is absent.
    ASSERT_TRUE(manager.morningSky && manager.daySky);
    const auto intensities = Intensities(group_);
    const auto colors = Colors(group_);
    const glm::vec3 fog = Engine::Atmosphere::Current().fogColor;
    const glm::vec4 tint = AbstractLightManager::CurrentSky().tint;
    EXPECT_EQ(AbstractLightManager::CurrentSky().look.horizon, manager.morningSky->horizon);
    At(1200);
    EXPECT_TRUE(manager.CheckTimePeriod());
    EXPECT_EQ(AbstractLightManager::CurrentSky().look.horizon, manager.daySky->horizon);
    // Without this the two horizon checks above would also pass if both periods shared one sky and
    // nothing had changed.
    EXPECT_NE(manager.morningSky->horizon, manager.daySky->horizon);
    EXPECT_EQ(Intensities(group_), intensities);
    EXPECT_EQ(Colors(group_), colors);
    EXPECT_EQ(Engine::Atmosphere::Current().fogColor, fog);
    EXPECT_EQ(AbstractLightManager::CurrentSky().tint, tint);
}

TEST_F(LightManagerTest, TheSkyTurnsOnceAGameDay) {
    // One turn takes 3,600,000 ms, so 900,000 ms is a quarter of it, 90 degrees. The last case is
    // one millisecond short of a full turn and must stay just under 360.
    for (auto [ms, degrees] : {std::pair{0ll, 0.0f}, {900000ll, 90.0f}, {1800000ll, 180.0f}, {3599999ll, 359.9999f}})
        EXPECT_NEAR(AbstractLightManager::SkyRotationAt(ms), degrees, 1e-3f) << ms;
    At(1800);
    MapManager();
    // Second 1800 is half the day, hence 180 degrees. Nine frames are 0.3 s, in which the sky
    // would turn 0.03 degrees, far inside the tolerance.
    for (int i = 0; i < 9; ++i) Frame();
    EXPECT_NEAR(Engine::Atmosphere::Current().skyRotation, 180.0f, 0.5f);
}

TEST_F(LightManagerTest, TheSkyExposureDarkensTheSkyItShows) {
    At(1500);
    MapManager();
    const glm::vec3 bright = Engine::Atmosphere::Current().zenith;
    AbstractLightManager::ChangeSkyExposure(0.3f);
    EXPECT_FLOAT_EQ(AbstractLightManager::CurrentSky().exposure, 0.3f);
    EXPECT_LT(Engine::Atmosphere::Current().zenith.b, bright.b);
    // The exposure is set through a static call and belongs to no single manager, so the test puts
    // it back to full.
    AbstractLightManager::ChangeSkyExposure(1.0f);
}

TEST_F(LightManagerTest, TheSnowMountainLightsItsNightSkyAndAnUnlitFloorPutsOutEveryLight) {
    auto& field = Object::Create("Field").AddComponent<Quarn::Field::FieldManager>();
    field.SetCurrentFieldType(Quarn::Field::FieldType::snow_dungeon);
    Locator::ProvideFieldManager(&field);
    At(3000);
    Object& owner = Object::Create("Light");
    // These lights hang under the manager's own object instead of a group from MakeLightGroup, so
    // the owner is what Intensities is given.
    for (int i = 0; i < 4; ++i) Object::Create("L", &owner).AddComponent<Engine::Light>();
    auto& manager = owner.AddComponent<SnowMountainLightManager>();
    Frame();
    // Second 3000 is night, yet in the snow dungeon the sky keeps a plain white tint in place of
    // the night tint. The lights still follow the night pattern of one lit and three out.
    EXPECT_EQ(AbstractLightManager::CurrentSky().tint, glm::vec4(1.0f));
    EXPECT_EQ(Intensities(&owner), (std::vector<float>{1.3f, 0.0f, 0.0f, 0.0f}));
    // The flag is static and takes effect when the intensities are next updated. It is cleared
    // again below so that it does not reach other managers.
    SnowMountainLightManager::onUnlitFloor = true;
    manager.UpdateLightIntensity();
    EXPECT_EQ(Intensities(&owner), (std::vector<float>(4, 0.0f)));
    SnowMountainLightManager::onUnlitFloor = false;

    // The same manager on another field type gets the ordinary night tint, so the exception hangs
    // on the field and not on the class.
    field.SetCurrentFieldType(Quarn::Field::FieldType::farm);
    manager.ApplyPeriod(Period::night);
    EXPECT_EQ(AbstractLightManager::CurrentSky().tint, AbstractLightManager::NightSkyTintColor);
}

TEST_F(LightManagerTest, TheFarmIsLitSofterByDay) {
    At(600);
    Object& owner = Object::Create("Light");
    for (int i = 0; i < 4; ++i) Object::Create("L", &owner).AddComponent<Engine::Light>();
    owner.AddComponent<FarmLightManager>();
    Frame();
    // Second 600 is morning. The four lights burn at 0.8 here, against the 1.3 the map gives its
    // lights by day.
    EXPECT_EQ(Intensities(&owner), (std::vector<float>(4, 0.8f)));
}

}  // namespace
