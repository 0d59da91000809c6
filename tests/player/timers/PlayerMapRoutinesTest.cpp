/*
 * Runs the player manager's repeating map routines in a small world map scene: metres walked and
 * the WP they earn, the current area, the count of objects around and the hold-up by enemies. The
 * fixture feeds them from outside, with an area service that knows two areas, an overridden
 * position and a row in the walking log. A test then moves the avatar, the position or an enemy,
 * lets game time pass with Run, and reads the result from the manager. The area follows the
 * overridden position, while walking and the distance to enemies follow the avatar.
 */
#include <gtest/gtest.h>

#include "app/config/G.h"
#include "app/db/DBHelper.h"
#include "dialogs/GameLog.h"
#include "platform/app/PositionOverride.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerSceneTest.h"
#include "player/timers/PlayerMapRoutines.h"
#include "story/quests/QuestManager.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/WalkingLoggerComp.h"
#include "worldmap/areas/MapAreaQueryService.h"
#include "worldmap/light/AbstractLightManager.h"
#include "worldmap/objects/MapSeed.h"

using Quarn::WorldMap::Areas::AreaType;
using Quarn::WorldMap::Areas::MapAreaQueryService;

namespace {

// Areas by latitude: below 1 a forest, from 1 a swamp.
struct TwoAreas final : MapAreaQueryService {
    // The second coordinate is ignored, so latitude alone picks the area: 0.5 is forest and 1.5 is
    // swamp.
    AreaType GetAreaType(double latitude, double) override { return latitude < 1 ? AreaType::forest : AreaType::swamp; }
};

// The world map with its player status and an avatar at the origin.
class PlayerMapRoutinesTest : public PlayerScene::Test {
  protected:
    // The order matters. The area service, the position and today's walking row are in place
    // before the scene loads, so that the manager finds them when it starts: the tests expect the
    // forest and 95 metres without any further step. The log lines are counted before loading as
    // well, so a line written during the start would show up as new.
    void SetUp() override {
        PlayerScene::Test::SetUp();
        MapAreaQueryService::SetInstance(&areas_);
        Engine::PositionOverride::Set({0.5, 0.0});
        logLines_ = LogLines();
        // Today's walk so far, as the walking log holds it.
        WalkingLoggerComp::CreateWalkingTable();
        DBHelper::Insert(DBHelper::WalkingDBPath(), "insert into walking (date, meter) values (?, 95)",
                         {WalkingLoggerComp::DateText(Quarn::Models::Date::Today())});
        Engine::World::Get().RegisterScene(std::string(G::MapSceneName), [](Engine::Scene&) {
            Engine::Object& manager = Engine::Object::Create("Manager");
            manager.AddComponent<Quarn::Skill::SkillManager>();
            manager.AddComponent<PlayerManager>();
            manager.AddComponent<PlayerScene::Battle>();
            Engine::Object::Create("Avatar");
            Engine::Object::Create("Logger").AddComponent<WalkingLoggerComp>();
        });
        Engine::World::Get().LoadSceneNow(std::string(G::MapSceneName));
        map = Locator::GetPlayerManager();
        avatar = Engine::World::Get().Find("Avatar");
        Frame();
    }
    // The service holds the address of areas_, a member of this fixture, so it has to be cleared
    // before the fixture is destroyed or it would point at a dead object.
    void TearDown() override {
        MapAreaQueryService::SetInstance(nullptr);
        Engine::PositionOverride::Clear();
        PlayerScene::Test::TearDown();
    }

  public:
    // Moves the avatar and lets the next walking tick see it.
    void WalkTo(float x, float z) {
        avatar->SetPosition({x, 0.0f, z});
        Run(1.0);
        Frame();
    }
    // Places an enemy whose range and notice are set by hand. The reference stays usable only
    // while the scene keeps the object, but a test may change the enemy through it between two
    // checks.
    EnemyMapObject& Enemy(const glm::vec3& at, bool noticed, float range) {
        Engine::Object& object = Engine::Object::Create("Enemy");
        object.SetPosition(at);
        object.AddComponent<Engine::SphereCollider>(glm::vec3(0.0f), 1.0f);
        EnemyMapObject& enemy = object.AddComponent<EnemyMapObject>();
        enemy.isNoticed = noticed;
        enemy.disturbRange = range;
        return enemy;
    }

    // Lines of the run's message log; the log lasts the whole run, so a test counts what it added.
    static int LogLines() {
        int n = 0;
        for (char c : GameLog::Text()) n += c == '\n';
        return n;
    }
    int NewLogLines() const { return LogLines() - logLines_; }

    TwoAreas areas_;
    PlayerManager* map = nullptr;
    Engine::Object* avatar = nullptr;
    int logLines_ = 0;
};

TEST_F(PlayerMapRoutinesTest, EveryHundredMetresWalkedGivesOneWP) {
    EXPECT_EQ(map->Movedistance(), 95.0f) << "today's metres of the walking log";
    // WP starts at 5 and is saved at once, which gives the stored value that the end of the test
    // compares with.
    map->SetWP(5);
    map->UpdateWPRecord();
    WalkTo(1000, 0);
    EXPECT_EQ(map->Movedistance(), 95.0f) << "the avatar had not left the origin yet";
    struct Step {
        float x;
        float metres;
        int wp;
    };
    // 95 → 105 m earns 1; to 199 nothing; to 401 three.
    for (Step s : {Step{1010, 105, 6}, {1104, 199, 6}, {1306, 401, 9}}) {
        WalkTo(s.x, 0);
        EXPECT_FLOAT_EQ(map->Movedistance(), s.metres);
        EXPECT_EQ(map->WP(), s.wp) << s.metres;
    }
    // The 300 metres along z bring the total to 701 and pass 500, 600 and 700. That would make 12
    // WP, but the maximum holds it at 10.
    WalkTo(1306, 300);
    EXPECT_EQ(map->WP(), 10) << "kept at max WP";
    // The kilocalories are worked out from the whole day's 701 metres, including the 95 that were
    // in the log before the scene began.
    EXPECT_FLOAT_EQ(map->KCal(), 60 * 0.0007875f * 701);
    EXPECT_EQ(Stored("wp"), "5") << "walking does not save WP";
    Run(5);
    EXPECT_FLOAT_EQ(Quarn::Quest::QuestManager::sLastGotMovedDistance, PlayerManager::MovedDistanceFromSceneStart());
}

TEST_F(PlayerMapRoutinesTest, TheFirstAreaPlaysItsMusicQuietlyAndLaterAreasAreLogged) {
    EXPECT_EQ(map->CurrentArea(), AreaType::forest);
    EXPECT_EQ(NewLogLines(), 0);
    EXPECT_EQ(speaker.areas, (std::vector<AreaType>{AreaType::forest}));
    EXPECT_FLOAT_EQ(AbstractLightManager::skyExposure, 0.9f);

    // The avatar stays where it is; the new position alone changes the area at the next tick.
    Engine::PositionOverride::Set({1.5, 0.0});
    Run(1.0);
    EXPECT_EQ(map->CurrentArea(), AreaType::swamp);
    // LastArea already equals the new area here, so it cannot tell which area the player came
    // from.
    EXPECT_EQ(map->LastArea(), AreaType::swamp);
    ASSERT_EQ(NewLogLines(), 1);
    EXPECT_EQ(speaker.areas.back(), AreaType::swamp);
    EXPECT_FLOAT_EQ(AbstractLightManager::skyExposure, 0.3f);

    // In battle an area change is still noticed and logged, which gives the second line, but no
    // music is asked for, so the speaker's list stays at two.
    Locator::GetBattleManager()->SetBattleMode(true);
    Engine::PositionOverride::Set({0.5, 0.0});
    Run(1.0);
    EXPECT_EQ(speaker.areas.size(), 2u) << "the battle keeps its music";
    EXPECT_EQ(NewLogLines(), 2);
}

TEST_F(PlayerMapRoutinesTest, ObjectsAroundAreCountedByTagAndByTheKindsTheyCarry) {
    auto place = [](const char* name, const glm::vec3& at, bool tagged, bool seed) {
        Engine::Object& object = Engine::Object::Create(name);
        object.SetPosition(at);
        if (tagged) object.SetTag("MapObj");
        if (seed) object.AddComponent<MapSeed>();
        // The collider hangs on a child, as a model's does.
        Engine::Object& body = Engine::Object::Create("Body", &object);
        // Parent and child both carry the tag, yet the counts below expect one for each placed
        // object, so a tagged pair must not be counted twice.
        if (tagged) body.SetTag("MapObj");
        body.AddComponent<Engine::SphereCollider>(glm::vec3(0.0f), 1.0f);
    };
    place("Seed", {50, 0, 0}, true, true);
    place("Chest", {0, 0, 3}, true, false);
    place("Untagged seed", {0, 0, -20}, false, true);
    place("Far seed", {0, 0, 120}, true, true);
    static constexpr const char* kSeed[] = {"MapSeed"};
    static constexpr const char* kSeedTwice[] = {"MapSeed", "MapSeed"};
    static constexpr const char* kUnknown[] = {"NoSuchKind"};
    // Within 90 lie the seed at 50 and the chest at 3. The far seed at 120 is out of reach, and
    // the seed at 20 has no tag.
    EXPECT_EQ(map->CountAroundObjects("MapObj", 90), 2);
    EXPECT_EQ(map->CountAroundObjects("MapObj", 5), 1);
    EXPECT_EQ(map->CountAroundObjectsWithComponent("MapObj", 90, kSeed), 1);
    EXPECT_EQ(map->CountAroundObjectsWithComponent("MapObj", 90, kSeedTwice), 2) << "one for each name it carries";
    // A kind nobody carries gives 0 and is no error.
    EXPECT_EQ(map->CountAroundObjectsWithComponent("MapObj", 90, kUnknown), 0);
    // The tagged seed at 50 is outside 40. The one at 20 is inside and has the component, but
    // without the tag it does not count.
    EXPECT_EQ(map->CountAroundObjectsWithComponent("MapObj", 40, kSeed), 0);
}

TEST_F(PlayerMapRoutinesTest, ANoticingEnemyCloseEnoughHoldsThePlayerUp) {
    Engine::Object& text = Engine::Object::Create("DisturbInfoText");
    // The manager from SetUp started before the text existed, so it is replaced by one that starts
    // with the text in the scene. Until map is set again it points into the destroyed object and
    // must not be used.
    Engine::Object::Destroy(map->Owner());
    Frame();
    Engine::Object& manager = Engine::Object::Create("Manager");
    manager.AddComponent<Quarn::Skill::SkillManager>();
    map = &manager.AddComponent<PlayerManager>();
    Frame();

    // It stays in range for the whole test, so each later check also shows that an enemy which has
    // not noticed the player never holds him up.
    EnemyMapObject& ignoring = Enemy({200, 0, 0}, false, 250);
    Run(0.5);
    EXPECT_FALSE(map->IsDisturbed()) << "an enemy that has not noticed the player";
    EnemyMapObject& noticing = Enemy({0, 0, 200}, true, 250);
    (void)ignoring;
    Run(0.5);
    EXPECT_TRUE(map->IsDisturbed());
    EXPECT_TRUE(text.ActiveSelf());

    // At height 100 the same enemy is 223.6 away.
    noticing.disturbRange = 223.0f;
    // The distance includes the height: the root of 200² + 100² is about 223.6. Measured flat on
    // the ground it would stay 200, and a range of 223 would still hold the player up.
    avatar->SetPosition({0, 100, 0});
    Run(0.5);
    EXPECT_FALSE(map->IsDisturbed());
    EXPECT_FALSE(text.ActiveSelf());
    // The range is read anew at each check, so 224 takes effect without a new enemy.
    noticing.disturbRange = 224.0f;
    Run(0.5);
    EXPECT_TRUE(map->IsDisturbed());
}

}  // namespace
