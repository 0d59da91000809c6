/*
 * Checks which background tune is chosen for a given place and situation. The first tests call the
 * plain rules for battle, area and farm directly; the others build a scene with an area service, a
 * battle, a field and an event, and ask GetBGMPath or the speaker. From strongest to weakest, the
 * order is an override, a running battle unless it is ignored, then the scene with its area or
 * field. Those inputs are shared static or world state, so the fixture and each case set them up
 * afresh.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "app/config/G.h"
#include "app/sound/ContextBGM.h"
#include "app/sound/SoundTest.h"
#include "app/sound/SpeakerOverwriter.h"
#include "battle/BattleManager.h"
#include "field/FieldManager.h"
#include "platform/audio/MusicPlayer.h"
#include "worldmap/EnemyMapObject.h"

using Quarn::Field::FieldManager;
using Quarn::WorldMap::Areas::AreaType;
using FieldType = FieldManager::FieldType;

namespace {

// An area service that answers one area everywhere and remembers where it was asked.
struct FixedArea : Quarn::WorldMap::Areas::MapAreaQueryService {
    // Set by a test before it asks for music; until then the answer is an area without a tune of
    // its own.
    AreaType type = AreaType::none;
    // The position of the latest query, which lets a test prove whose coordinates were used.
    double latitude = 0, longitude = 0;
    AreaType GetAreaType(double lat, double lon) override {
        latitude = lat;
        longitude = lon;
        return type;
    }
};

class ContextBGMTest : public SoundTest {
  protected:
    // The base class prepares the world and the clock first; the area service and the date are
    // laid on top of that.
    void SetUp() override {
        SoundTest::SetUp();
        Quarn::WorldMap::Areas::MapAreaQueryService::SetInstance(&area_);
        // Game day 60 of the year: the third month, spring.
        Engine::Clock::SetUnixTime(60 * GameTime::OneDaySec);
    }
    void TearDown() override {
        SoundTest::TearDown();
        // area_ ends with the fixture while the instance pointer is static, so it is cleared here
        // to keep it from dangling.
        Quarn::WorldMap::Areas::MapAreaQueryService::SetInstance(nullptr);
    }

    // A battle manager, in battle against an enemy of that rarity when one is given.
    static BattleManager& Battle(std::optional<int> enemyRarity) {
        // Without a rarity the manager exists but no battle runs, which must not count as one.
        auto& battle = Engine::Object::Create("Manager").AddComponent<BattleManager>();
        if (enemyRarity) {
            auto& enemy = Engine::Object::Create("Enemy").AddComponent<EnemyMapObject>();
            // Rarity and enemy are in place before battle mode goes on, so the mode is never on
            // without an enemy to judge the tune by.
            enemy.rarity = *enemyRarity;
            battle.SetEnemy(&enemy);
            battle.SetBattleMode(true);
        }
        return battle;
    }
    static void Field(FieldType type) {
        // Creates the manager in the active scene, so the scene must be loaded before this is
        // called.
        Engine::Object::Create("FieldManager").AddComponent<FieldManager>().SetCurrentFieldType(type);
    }

    FixedArea area_;
};

}  // namespace

TEST(ContextBGMRules, BattleTuneByEnemyRarity) {
    struct Case {
        int rarity;
        const char* path;
    };
    // Rarities 1 and 5 share a tune, while 3 and -1, which have no rule of their own, fall back to
    // the tune that 100 also has.
    for (auto [rarity, path] : {Case{0, Speaker::pathBossBattleBGM2}, Case{1, Speaker::pathBattleBGM1},
                                Case{5, Speaker::pathBattleBGM1}, Case{2, Speaker::pathBattleBGM2},
                                Case{100, Speaker::pathBossBattleBGM1}, Case{1000, Speaker::pathBossBattleBGM3},
                                Case{3, Speaker::pathBossBattleBGM1}, Case{-1, Speaker::pathBossBattleBGM1}})
        EXPECT_STREQ(ContextBGM::BattleBGMPath(rarity), path) << rarity;
}

TEST(ContextBGMRules, WorldMapTuneByArea) {
    struct Case {
        AreaType area;
        const char* path;
    };
    // Five areas have their own tune. The other six listed, none included, fall back to the
    // general field tune.
    for (auto [area, path] :
         {Case{AreaType::village, Speaker::pathTownBGM1}, Case{AreaType::mountain, Speaker::pathMountainBGM1},
          Case{AreaType::swamp, Speaker::pathSwampBGM1}, Case{AreaType::ancient_ruin, Speaker::pathAncientRuinBGM1},
          Case{AreaType::snowfield, Speaker::pathSnowFieldBGM}, Case{AreaType::forest, Speaker::pathFieldeBGM1},
          Case{AreaType::lake, Speaker::pathFieldeBGM1}, Case{AreaType::mine, Speaker::pathFieldeBGM1},
          Case{AreaType::plane, Speaker::pathFieldeBGM1}, Case{AreaType::none, Speaker::pathFieldeBGM1},
          Case{AreaType::shoal, Speaker::pathFieldeBGM1}})
        EXPECT_STREQ(ContextBGM::AreaBGMPath(area), path) << Engine::EnumName(area);
}

TEST(ContextBGMRules, FarmTuneBySeasonUnlessChristmas) {
    using Season = GameTime::Season;
    struct Case {
        Season season;
        const char* path;
    };
    for (auto [season, path] :
         {Case{Season::spring, Speaker::pathFarmSpringBGM}, Case{Season::summer, Speaker::pathFarmSummerBGM},
          Case{Season::fall, Speaker::pathFarmFallBGM}, Case{Season::winter, Speaker::pathFarmWinterBGM}}) {
        EXPECT_STREQ(ContextBGM::FarmBGMPath(season, false), path) << Engine::EnumName(season);
        // Christmas replaces the tune of each of the four seasons.
        EXPECT_STREQ(ContextBGM::FarmBGMPath(season, true), Speaker::pathXmasBGM);
    }
    // A missing season is an error here and not a fallback, unlike an unknown area or rarity.
    EXPECT_THROW(ContextBGM::FarmBGMPath(Season::none, false), std::out_of_range);
}

// The rules in the order they apply, each case a scene with what is in it.
TEST_F(ContextBGMTest, ThePlaceChoosesTheTune) {
    struct Case {
        const char* scene;
        AreaType area;
        std::optional<int> battle;  // an enemy's rarity: a battle runs
        bool idleBattleManager;     // a battle manager that holds no battle
        std::optional<FieldType> field;
        bool xmas;
        bool ignoreBattle;
        const char* path;
    };
    // Some rows form pairs that differ in one input. In the swamp with an enemy of rarity 0 the
    // boss tune plays, and with the battle ignored the swamp tune returns. The castle with rarity
    // 2 does the same, going back to its dungeon tune. On the farm only the Christmas flag
    // differs, and spring comes from the date set in SetUp.
    const Case cases[] = {
        {"Main", AreaType::village, {}, false, {}, false, false, Speaker::pathTownBGM1},
        {"Main", AreaType::forest, {}, false, {}, false, false, Speaker::pathFieldeBGM1},
        {"Main", AreaType::snowfield, {}, true, {}, false, false, Speaker::pathSnowFieldBGM},
        {"Main", AreaType::swamp, 0, false, {}, false, false, Speaker::pathBossBattleBGM2},
        {"Main", AreaType::swamp, 0, false, {}, false, true, Speaker::pathSwampBGM1},
        {"House", AreaType::none, {}, false, {}, false, false, Speaker::pathHometownBGM1},
        {"House", AreaType::none, 1000, false, {}, false, false, Speaker::pathBossBattleBGM3},
        {"NewFarm", AreaType::none, {}, false, FieldType::farm, false, false, Speaker::pathFarmSpringBGM},
        {"NewFarm", AreaType::none, {}, false, FieldType::farm, true, false, Speaker::pathXmasBGM},
        {"TestDungeon", AreaType::none, {}, false, FieldType::dungeon, false, false, Speaker::pathDungeonDeepWood2},
        {"RandomForest",
         AreaType::none,
         {},
         false,
         FieldType::forest_dungeon,
         false,
         false,
         Speaker::pathDungeonDeepWood2},
        {"RandomCastle", AreaType::none, 2, false, FieldType::castle_dungeon, false, false, Speaker::pathBattleBGM2},
        {"RandomCastle", AreaType::none, 2, false, FieldType::castle_dungeon, false, true, Speaker::pathDungeonBGM1},
        {"RandomCave", AreaType::none, {}, false, FieldType::cave_dungeon, false, false, Speaker::pathDungeonCave},
        {"RandomSnowMountain",
         AreaType::none,
         {},
         false,
         FieldType::snow_dungeon,
         false,
         false,
         Speaker::pathDungeonSnow},
    };
    for (const Case& c : cases) {
        // Comes first because the managers below are created in this scene, and those of the
        // previous case have to be gone.
        LoadScene(c.scene);
        area_.type = c.area;
        if (c.battle) Battle(c.battle);
        if (c.idleBattleManager) Battle(std::nullopt);
        if (c.field) Field(*c.field);
        // Doubled braces are literal braces to fmt, so the single {} takes the event name. An
        // event is running in both variants, which shows that its name and not its mere presence
        // makes it Christmas.
        GameEvent::TakeSchedule(fmt::format(
            R"({{"infoArray":[{{"eventName":"{}","startUnixTime":0,"endUnixTime":4102444800,"requierVersion":""}}]}})",
            c.xmas ? "Xmas2019" : "DuvevaDerovaz2020"));
        EXPECT_EQ(ContextBGM::GetBGMPath(c.ignoreBattle), c.path) << c.scene << " " << Engine::EnumName(c.area);
    }
}

TEST_F(ContextBGMTest, TheWorldMapAsksForTheAreaAtThePlayersPosition) {
    LoadScene(std::string(G::MapSceneName));
    // The position is fixed so that the coordinates passed on to the area service can be compared
    // exactly below.
    Engine::PositionOverride::Set({37.7664, -122.4481});
    area_.type = AreaType::mountain;
    // The area that is passed does not count; the one under the player does.
    TheSpeaker().PlayAreaBGM(AreaType::village);
    EXPECT_EQ(TheSpeaker().BGMClip(), Speaker::pathMountainBGM1);
    EXPECT_DOUBLE_EQ(area_.latitude, 37.7664);
    EXPECT_DOUBLE_EQ(area_.longitude, -122.4481);
    // The area music plays even during a battle.
    Battle(100);
    // Changed along with the battle, so that a clip left over from the first call could not pass
    // the check. By the general rules rarity 100 would give a boss tune here.
    area_.type = AreaType::ancient_ruin;
    TheSpeaker().PlayAreaBGM(AreaType::village);
    EXPECT_EQ(TheSpeaker().BGMClip(), Speaker::pathAncientRuinBGM1);
}

TEST_F(ContextBGMTest, APlaceWithoutMusicFailsOutsideTheEditor) {
    // A scene name for which no music rule exists and which holds neither field nor battle.
    LoadScene("Elsewhere");
    EXPECT_THROW(ContextBGM::GetBGMPath(), std::logic_error);
    // Switching the exception off is refused without the developer setting, and the next line
    // shows that the refused call changed nothing.
    EXPECT_THROW(ContextBGM::SetIgnoreGetBGMPathException(true), std::runtime_error);
    EXPECT_THROW(ContextBGM::GetBGMPath(), std::logic_error);

    Field(FieldType::none);
    EXPECT_THROW(ContextBGM::GetBGMPath(), std::logic_error) << "a field type without music";

    // Loading again removes the field manager added above, leaving the scene name as the only
    // reason for the failure.
    LoadScene("Elsewhere");
    Engine::Settings::Get().DeclareBool("developer", true);
    ContextBGM::SetIgnoreGetBGMPathException(true);
    // With the exception ignored, the general field tune is the fallback.
    EXPECT_EQ(ContextBGM::GetBGMPath(), Speaker::pathFieldeBGM1);
    // The switch is static, so it is turned back on to keep the fallback from leaking into later
    // tests.
    ContextBGM::SetIgnoreGetBGMPathException(false);
    EXPECT_THROW(ContextBGM::GetBGMPath(), std::logic_error);
}

TEST_F(ContextBGMTest, AnOverrideWinsUntilItIsRemoved) {
    LoadScene(std::string(G::HouseSceneName));
    // Gives the rules something to choose underneath: an enemy of rarity 1 means the first battle
    // tune, which is expected again after the removal.
    Battle(1);
    EXPECT_FALSE(SpeakerOverwriter::Exist());
    EXPECT_TRUE(SpeakerOverwriter::OverwriteBGM(Speaker::pathTownBGM1));
    EXPECT_TRUE(SpeakerOverwriter::Exist());
    EXPECT_TRUE(ContextBGM::HaveSpeakerOverWriter(TheSpeaker().MySceneObject()));
    EXPECT_EQ(TheSpeaker().BGMClip(), Speaker::pathTownBGM1) << "it plays at once, over the battle";

    // With false as the third argument an existing override is left in place and the call reports
    // false, so the town tune stays.
    EXPECT_FALSE(SpeakerOverwriter::OverwriteBGM(Speaker::pathSwampBGM1, true, false));
    EXPECT_EQ(ContextBGM::GetBGMPath(), Speaker::pathTownBGM1);
    // Without that argument the override is replaced. The false given here only stops it from
    // playing at once, so the chosen path changes to the swamp while the speaker goes on with the
    // town tune.
    EXPECT_TRUE(SpeakerOverwriter::OverwriteBGM(Speaker::pathSwampBGM1, false));
    EXPECT_EQ(ContextBGM::GetBGMPath(), Speaker::pathSwampBGM1);
    EXPECT_EQ(TheSpeaker().BGMClip(), Speaker::pathTownBGM1) << "asked not to play";
    // Replacing reuses or swaps the component and does not stack a second one, so a single Remove
    // is enough.
    EXPECT_EQ(TheSpeaker().MySceneObject()->GetComponents<SpeakerOverwriter>().size(), 1u);

    // Removing it also makes the speaker choose again at once, which brings back the battle tune
    // without a further call.
    SpeakerOverwriter::Remove();
    EXPECT_FALSE(SpeakerOverwriter::Exist());
    EXPECT_EQ(TheSpeaker().BGMClip(), Speaker::pathBattleBGM1);
    // A null scene object is answered with false and not treated as an error.
    EXPECT_FALSE(ContextBGM::HaveSpeakerOverWriter(nullptr));
}
