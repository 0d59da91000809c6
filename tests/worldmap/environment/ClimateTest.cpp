/*
 * Checks the weather in two layers. The rules are static functions from season, day, week day,
 * area or field to a climate, and they are tested as tables without a world. The manager applies
 * them in a running scene: it checks the climate when it starts and then every 5 seconds, and
 * swaps the effect object when the result calls for another one. On the map the effect hangs on
 * the avatar, in a field on the main camera. The tests change the area, clock or forced climate
 * and then let enough frames pass for a check.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/registry/Locator.h"
#include "field/FieldManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/location/LocationManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerTest.h"
#include "worldmap/areas/MapAreaQueryService.h"
#include "worldmap/environment/EnvironmentEffectManager.h"

namespace {

using Quarn::EnvironmentEffect::ClimateManager;
using Quarn::EnvironmentEffect::EnvironmentEffectManager;
using Quarn::EnvironmentEffect::HotaruEffect;
using Quarn::EnvironmentEffect::MapEffectOverwriter;
using Quarn::Field::FieldType;
using Quarn::WorldMap::Areas::AreaType;
using Climate = ClimateManager::Climate;
using Season = GameTime::Season;
using Week = GameTime::Week;

TEST(Climate, FieldWeatherFollowsTheSeasonTheDayAndTheField) {
    struct Case {
        Season season;
        int day;
        ClimateManager::FieldPlace place;
        Climate climate;
    };
    // Fields left out of these initializers keep their defaults, so each place differs from an
    // ordinary one just in what it names.
    const ClimateManager::FieldPlace farm{.fieldType = FieldType::farm};
    const ClimateManager::FieldPlace xmasFarm{.xmasEvent = true, .fieldType = FieldType::farm};
    const ClimateManager::FieldPlace xmasDungeon{.xmasEvent = true, .fieldType = FieldType::dungeon};
    const ClimateManager::FieldPlace snowFire{.fieldType = FieldType::snow_dungeon, .week = Week::fire_day};
    const ClimateManager::FieldPlace snowDark{.fieldType = FieldType::snow_dungeon, .week = Week::dark_day};
    const ClimateManager::FieldPlace snowIndoor{
        .fieldType = FieldType::snow_dungeon, .onIndoorFloor = true, .week = Week::dark_day};
    // In summer, fall and winter the rainy rows are days 3, 6, 9 and 30, while a winter day 7
    // snows. The event turns the farm's rain on day 3 into snow but leaves the dungeon alone. A
    // snow dungeon ignores the summer rain and takes its weather from the week day, and an indoor
    // floor has none, even on a dark day that would bring a storm outside.
    for (const Case& c : {
             Case{Season::spring, 1, farm, Climate::clear},
             {Season::summer, 3, farm, Climate::rain},
             {Season::fall, 30, farm, Climate::rain},
             {Season::fall, 29, farm, Climate::clear},
             {Season::winter, 6, farm, Climate::rain},
             {Season::winter, 9, farm, Climate::rain},
             {Season::winter, 7, farm, Climate::snow},
             {Season::none, 3, farm, Climate::clear},
             {Season::summer, 3, xmasFarm, Climate::snow},
             {Season::summer, 4, xmasDungeon, Climate::clear},
             {Season::summer, 3, snowFire, Climate::snow},
             {Season::summer, 1, snowDark, Climate::snowstorm},
             {Season::winter, 1, snowIndoor, Climate::none},
         })
        EXPECT_EQ(ClimateManager::FieldClimate(c.season, c.day, c.place), c.climate)
            << Engine::EnumName(c.season) << " day " << c.day << " field " << Engine::EnumName(c.place.fieldType);
}

TEST(Climate, OnlySnowfieldsHaveWeatherOnTheMap) {
    // All seven week days are listed: thunder and dark days storm, a fire day is clear and the
    // rest bring snow. The same days over a forest must give none, which is different from clear.
    const std::pair<Week, Climate> snowfield[] = {
        {Week::light_day, Climate::snow},    {Week::wind_day, Climate::snow},  {Week::thunder_day, Climate::snowstorm},
        {Week::fire_day, Climate::clear},    {Week::water_day, Climate::snow}, {Week::ground_day, Climate::snow},
        {Week::dark_day, Climate::snowstorm}};
    for (auto [week, climate] : snowfield) {
        EXPECT_EQ(ClimateManager::MapClimate(week, AreaType::snowfield), climate) << Engine::EnumName(week);
        EXPECT_EQ(ClimateManager::MapClimate(week, AreaType::forest), Climate::none) << Engine::EnumName(week);
    }
    EXPECT_EQ(ClimateManager::MapClimate(Week::light_day, AreaType::shoal), Climate::none);
}

TEST(Climate, AForcedClimateHoldsUntilClearedAndASecondOneNeedsForce) {
    MapEffectOverwriter o;
    o.Set(Climate::snowstorm, false);
    EXPECT_TRUE(o.Locked());
    // Not forced, so the snowstorm already set stays; the call is dropped and not kept for later,
    // as the Clear below leaves nothing behind.
    o.Set(Climate::clear, false);
    EXPECT_EQ(o.CurrentClimate(), Climate::snowstorm) << "ignored while locked";
    o.Set(Climate::rain, true);
    EXPECT_EQ(o.CurrentClimate(), Climate::rain);
    o.Clear();
    EXPECT_FALSE(o.Locked());
    // After Clear there is no value at all, which is not the same as a forced Climate::none: the
    // land's own weather applies again.
    EXPECT_FALSE(o.CurrentClimate());
}

TEST(Climate, FirefliesComeOnClearSummerNights) {
    using Period = GameTime::TimePeriod;
    // The one combination that holds; each line below changes a single condition of it, so each
    // condition is shown to be needed.
    EXPECT_TRUE(HotaruEffect::IsFireflyTime(Season::summer, Climate::clear, Period::night));
    EXPECT_FALSE(HotaruEffect::IsFireflyTime(Season::summer, Climate::rain, Period::night));
    EXPECT_FALSE(HotaruEffect::IsFireflyTime(Season::summer, Climate::clear, Period::evening));
    EXPECT_FALSE(HotaruEffect::IsFireflyTime(Season::spring, Climate::clear, Period::night));
}

// Every area is the one the test names.
class FixedAreas final : public Quarn::WorldMap::Areas::MapAreaQueryService {
  public:
    // Can be changed while the manager runs. The new area takes effect when the manager next asks,
    // not at the assignment.
    AreaType area = AreaType::forest;
    AreaType GetAreaType(double, double) override { return area; }
};

// The map's manager in the scene "Main", over an avatar, a located player and areas of the test's choosing.
class MapWeatherTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Engine::Paths::SetContentRoot(std::filesystem::path(HM_SOURCE_DIR) / "content");
        Engine::World::Get().RegisterScene("Main", [](Engine::Scene&) {});
        Engine::World::Get().LoadScene("Main");
        NextFrame();
        // Registers the address of a fixture member. TearDown has to take it out again, or the
        // service would point into a fixture that no longer exists.
        Quarn::WorldMap::Areas::MapAreaQueryService::SetInstance(&areas_);
        // Game day 0 of the epoch and the days after it; a light day.
        Engine::Clock::SetUnixTime(0);
        avatar_ = &Engine::Object::Create("Avatar");
        NewManager();
        location_ =
            &Engine::Object::Create(Engine::LocationManager::kObjectName).AddComponent<Engine::LocationManager>();
    }
    void TearDown() override {
        Quarn::WorldMap::Areas::MapAreaQueryService::SetInstance(nullptr);
        PlayerTest::TearDown();
    }
    // The manager, with the player located first unless told otherwise.
    EnvironmentEffectManager& Start(bool located = true) {
        // The position is set before the manager exists, so its first check, in the frame below,
        // already finds the player somewhere.
        if (located) location_->SetCurrentLocation({60.0, 10.0, 0.0, 1.0});
        auto& manager = Engine::Object::Create("Weather").AddComponent<EnvironmentEffectManager>();
        NextFrame();
        return manager;
    }
    static void Run(double seconds) {
        // Counts frames at 30 a second. Adding 0.5 rounds to the nearest whole number, so a
        // product that falls slightly short is not cut down by a frame; 5.5 seconds make 165.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) NextFrame();
    }

    FixedAreas areas_;
    Engine::Object* avatar_ = nullptr;
    Engine::LocationManager* location_ = nullptr;
};

TEST_F(MapWeatherTest, BeforeTheFirstFixThereIsNoWeather) {
    // A snowfield on a light day would bring snow, so the missing position is what leaves the
    // climate at none.
    areas_.area = AreaType::snowfield;
    auto& manager = Start(false);
    EXPECT_EQ(manager.CurrentClimate(), Climate::none) << "the player stands nowhere yet";
    EXPECT_EQ(manager.ShownEffect(), nullptr);
}

TEST_F(MapWeatherTest, SnowFallsAroundTheAvatarInASnowfieldAndGoesWhenTheLandChanges) {
    areas_.area = AreaType::snowfield;
    ASSERT_EQ(GameTime::GetWeek(), Week::light_day);
    auto& manager = Start();
    EXPECT_TRUE(manager.IsWorldMap());
    EXPECT_EQ(manager.CurrentClimate(), Climate::snow);
    ASSERT_NE(manager.ShownEffect(), nullptr);
    EXPECT_EQ(manager.ShownEffect()->Parent(), avatar_);
    EXPECT_NE(manager.ShownEffect()->GetComponent<Engine::ParticleSystem>(), nullptr);

    areas_.area = AreaType::village;
    // Four seconds after the first check the next one is still to come, so the old snow remains
    // although the land has changed. The further 1.5 seconds take the total to 5.5 and past the
    // check.
    Run(4);
    EXPECT_EQ(manager.CurrentClimate(), Climate::snow) << "checked every 5 s";
    Run(1.5);
    EXPECT_EQ(manager.CurrentClimate(), Climate::none);
    EXPECT_EQ(manager.ShownEffect(), nullptr);
}

TEST_F(MapWeatherTest, AForcedClimateReplacesTheLandsAtTheNextCheck) {
    auto& manager = Start();
    EXPECT_EQ(manager.CurrentClimate(), Climate::none);
    manager.MyMapEffectOverwrite().Set(Climate::snowstorm, false);
    // 5.5 seconds are long enough for one check to fall within the run, whatever part of the 5
    // seconds had gone by.
    Run(5.5);
    EXPECT_EQ(manager.CurrentClimate(), Climate::snowstorm);
    EXPECT_EQ(manager.ShownTemplate(), "snowstorm");
    // With the lock gone the next check goes back to the forest, which has no weather, and the
    // storm's effect is removed.
    manager.MyMapEffectOverwrite().Clear();
    Run(5.5);
    EXPECT_EQ(manager.ShownEffect(), nullptr);
}

TEST_F(MapWeatherTest, WithoutAnAvatarTheEffectWaitsForTheNextCheck) {
    areas_.area = AreaType::snowfield;
    // Takes away the parent the effect needs. The land's climate stays the same throughout, so the
    // effect can appear later only if the failed attempt was not recorded as done.
    Engine::Object::DestroyImmediate(*avatar_);
    auto& manager = Start();
    EXPECT_EQ(manager.ShownEffect(), nullptr);
    avatar_ = &Engine::Object::Create("Avatar");
    Run(5.5);
    ASSERT_NE(manager.ShownEffect(), nullptr) << "the failed change is tried again";
    EXPECT_EQ(manager.ShownEffect()->Parent(), avatar_);
}

// A field's weather, in a scene of its own with a field manager and player.
class FieldWeatherTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Engine::Paths::SetContentRoot(std::filesystem::path(HM_SOURCE_DIR) / "content");
        Engine::World::Get().RegisterScene("Farm", [](Engine::Scene&) {});
        Engine::World::Get().LoadScene("Farm");
        NextFrame();
        Engine::Object::Create("Main Camera").AddComponent<Engine::Camera>();
        field_ = &Engine::Object::Create("Field").AddComponent<Quarn::Field::FieldManager>();
        // The manager and player belong to this test's scene, so TearDown empties both registry
        // entries before the base class takes the rest down.
        Locator::ProvideFieldManager(field_);
        player_ = &Engine::Object::Create("FieldPlayer").AddComponent<Quarn::Field::FieldPlayer>();
        NextFrame();
    }
    void TearDown() override {
        Locator::ProvideFieldManager(nullptr);
        Locator::ProvideFieldPlayer(nullptr);
        PlayerTest::TearDown();
    }
    Quarn::Field::FieldManager* field_ = nullptr;
    Quarn::Field::FieldPlayer* player_ = nullptr;
};

TEST_F(FieldWeatherTest, ASeasonChangeAloneSwapsTheEffect) {
    // The first day of spring (month 3), then the first day of summer (month 6): both clear.
    const std::int64_t day = GameTime::OneDaySec;
    // The epoch is the first day of month 1, so two whole months later it is the first of month 3,
    // and five months later the first of month 6.
    Engine::Clock::SetUnixTime(day * GameTime::OneMonthDay * 2);
    ASSERT_EQ(GameTime::GetDateInfo().seaon, Season::spring);
    auto& manager = Engine::Object::Create("Weather").AddComponent<EnvironmentEffectManager>();
    NextFrame();
    EXPECT_EQ(manager.ShownTemplate(), "blossoms");
    EXPECT_EQ(manager.ShownEffect()->Parent(), &Engine::Camera::Main()->Owner());
    Engine::Clock::SetUnixTime(day * GameTime::OneMonthDay * 5);
    ASSERT_EQ(GameTime::GetDateInfo().seaon, Season::summer);
    // Called directly instead of waiting for the timer. The climate is clear before and after, so
    // a manager that compared climates alone would keep the blossoms; the season has to count as a
    // change too.
    manager.CheckClimateAndSetEffect();
    EXPECT_EQ(manager.ShownTemplate(), "");
    EXPECT_EQ(manager.ShownEffect(), nullptr);
}

TEST_F(FieldWeatherTest, IndoorFieldsHaveNoWeather) {
    field_->SetCurrentFieldType(FieldType::cave_dungeon);
    auto& manager = Engine::Object::Create("Weather").AddComponent<EnvironmentEffectManager>();
    // 200 frames are more than six seconds, so the result covers a repeated check as well as the
    // one at the start.
    for (int i = 0; i < 200; ++i) NextFrame();
    EXPECT_EQ(manager.CurrentClimate(), Climate::none);
    EXPECT_EQ(manager.ShownEffect(), nullptr);
}

}  // namespace
