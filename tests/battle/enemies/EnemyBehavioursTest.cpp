/*
 * Checks what particular enemy kinds do on particular turns, using enemies whose level, HP and
 * attack are set by hand. A test makes its enemies, starts the battle with one of them and lets
 * rounds pass, then looks at the effects left behind and at the names of the announced moves. The
 * player never attacks, so the enemy's turn number and its HP share decide what is seen. The tests
 * of behaviour kinds and of the slime's colour need no battle, and the last fixture moves the
 * started scene onto the world map for the guard's howl.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/flags/Flag.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/effects/EnemyHowlBoosts.h"
#include "battle/effects/EnemyIceShieldEffect.h"
#include "battle/enemies/EnemyBattleLogics.h"
#include "battle/enemies/EnemyRewardCorrection.h"
#include "battle/enemies/IceLordLogic.h"
#include "battle/enemies/OrdinaryEnemyLogics.h"
#include "battle/enemies/SnowWolfLogic.h"
#include "field/FieldManager.h"
#include "items/Storage.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerSceneTest.h"
#include "player/effects/battle/AntiHeal.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/effects/cold/AbstractPlayerIceEffect.h"
#include "worldmap/enemies/EnemyParam.h"
#include "worldmap/spawner/MapItemGen.h"

namespace {

// A started scene and one enemy of a kind, set up by hand; the player only waits through the turns.
class EnemyBehavioursTest : public PlayerScene::Test {
  protected:
    void Arrange() override {
        Flag::Increment("equip_weapon");
        Flag::Increment("battle");
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), std::string(Storage::CreateStorageTableQuery));
    }
    // The behaviour is added before the map object, so the one named by the template is already in
    // place. With a maximum HP of 100, the HP a test sets can be read as a percentage.
    EnemyMapObject& Make(const char* templatePath, G::EnemyType type, int level, glm::vec3 at = {}) {
        Engine::Object& object = Engine::Object::Create("Enemy");
        object.SetPosition(at);
        Quarn::Battle::AddEnemyBattleLogic(object, templatePath);
        EnemyMapObject& e = object.AddComponent<EnemyMapObject>();
        e.enemyType = type;
        e.level = level;
        e.attack = 1;
        e.maxHP = e.hp = 100;
        return e;
    }
    void Start(EnemyMapObject& e) {
        Frame();
        battle->SetEnemy(&e);
        // A failed ASSERT leaves only this function, and the calling test goes on.
        ASSERT_TRUE(battle->TryStartBattle(false));
        // Listening begins after the battle has started. The names are kept in order and with
        // repeats, so a test can check both the sequence and the number of moves.
        battle->View().movePanel.Add([this](const std::string& name, auto) { panels.push_back(name); });
    }
    void Rounds(int n) {
        for (int k = 0; k < n; ++k) {
            battle->SetPhase(BattleTurn::Phase::action);
            battle->SetPhase(BattleTurn::Phase::end);
            // Four seconds leave time for the enemy's move and for an extra one that follows when
            // the player loses a turn.
            Run(4.0);
        }
    }
    AbstractPlayerIceEffect* Cold() { return Effect<AbstractPlayerIceEffect>(); }
    std::vector<std::string> panels;
};

TEST_F(EnemyBehavioursTest, ASecondIceBlastNeverCuresTheCold) {
    player->SetHP(100);
    Start(Make("Prefabs/Enemy/ice_lord", G::EnemyType::ice_lord, 4));
    // At level 4 the blasts fall on turns 3 and 7. The first three rounds end right after the
    // first blast and the next four right after the second, so the cold is checked once after
    // each.
    Rounds(3);
    ASSERT_NE(Cold(), nullptr) << "the blast of turn 3 chills";
    EXPECT_EQ(Cold()->Level(), 1);
    EXPECT_TRUE(speaker.Played("Sounds/SE/magic_wind"));
    Rounds(4);
    EXPECT_EQ(BattleManager::EnemyTurnCount, 7);
    EXPECT_EQ(std::count(panels.begin(), panels.end(), Utility::Translate("move/ice_blast", true)), 2);
    ASSERT_NE(Cold(), nullptr) << "the blast of turn 7 leaves the cold on";
    EXPECT_EQ(Cold()->Level(), 1);
    // The second blast must neither remove the cold nor add another one beside it.
    EXPECT_EQ(hook->MySceneObject().GetComponents<AbstractPlayerIceEffect>().size(), 1u);
}

TEST_F(EnemyBehavioursTest, AHurtIceLordShieldsAndTheColdEndStunsAChilledPlayer) {
    player->SetHP(100);
    EnemyMapObject& lord = Make("Prefabs/Enemy/ice_lord", G::EnemyType::ice_lord, 5);
    // The HP is lowered before the battle starts, so the lord is already at 40 % when turn 2
    // decides on the shield.
    lord.hp = 40;
    Start(lord);
    Rounds(2);
    ASSERT_NE(lord.Owner().GetComponent<EnemyIceShieldEffect>(), nullptr) << "turn 2 at 40 % shields";
    EXPECT_TRUE(speaker.Played("Sounds/SE/magic_shield"));
    Rounds(1);
    ASSERT_NE(Cold(), nullptr);
    ASSERT_EQ(Cold()->Level(), 1);
    // Without a stun at this point, the extra enemy turn counted at the end can only come from the
    // cold sleep of turn 5.
    EXPECT_EQ(Effect<StunEffect>(), nullptr);
    Rounds(2);
    // The size is checked first because the index below would otherwise read past the end. There
    // can be a sixth entry, as the lord may have acted again within the fifth round.
    ASSERT_GE(panels.size(), 5u);
    EXPECT_EQ(panels[4], Utility::Translate("move/cold_sleep", true)) << "turn 5";
    // Cold level 1 gives a stun attack of rate 10, which empties the gauge: the player loses the next turn and the
    // ice lord acts again at once.
    EXPECT_EQ(BattleManager::EnemyTurnCount, 6);
}

TEST_F(EnemyBehavioursTest, AStrongFallenGuardianSealsOnOddTurnsAndCursesOnTheSixth) {
    player->SetHP(100);
    Start(Make("Prefabs/Enemy/FallenGuardian", G::EnemyType::fallen_guardian, 5));
    Rounds(1);
    EXPECT_NE(Effect<SealSkillEffect>(), nullptr);
    Rounds(5);
    EXPECT_NE(Effect<Quarn::QuarnPrevious::PlayerEffect::AntiHeal>(), nullptr);
    EXPECT_TRUE(speaker.Played("Sounds/SE/magic_drain"));
    const std::string seal = Utility::Translate("move/seal_skill", true);
    const std::string attack = Utility::Translate("move/normal_attack", true);
    // The full list fixes the cycle: odd turns seal, turns 2 and 4 are plain attacks, and turn 6
    // curses instead of attacking.
    EXPECT_THAT(panels,
                testing::ElementsAre(seal, attack, seal, attack, seal, Utility::Translate("Gem/anti_heal", true)));
}

TEST_F(EnemyBehavioursTest, TheLeadersHowlBoostsEveryWolfWithinItsReachOnly) {
    player->SetHP(100);
    EnemyMapObject& leader = Make("Prefabs/Enemy/SnowWolfLeader", G::EnemyType::snow_wolf_leader, 5);
    // The leader stands at the origin, so 299 and 301 lie on either side of a reach of 300. The
    // slime at 10 is well within it and gets nothing because it is no wolf.
    EnemyMapObject& near = Make("Prefabs/Enemy/SnowWolfSoldier", G::EnemyType::snow_wolf_soldier, 1, {0, 0, 299});
    EnemyMapObject& far = Make("Prefabs/Enemy/SnowWolfGuard", G::EnemyType::snow_wolf_guard, 1, {0, 0, 301});
    EnemyMapObject& slime = Make("Prefabs/Enemy/Slime", G::EnemyType::slime, 1, {0, 0, 10});
    Start(leader);
    Rounds(1);
    EXPECT_TRUE(speaker.Played("Sounds/SE/wolf_howl"));
    for (EnemyMapObject* wolf : {&leader, &near, &far, &slime}) {
        // The howl may give any of several boost kinds, so they are counted through their common
        // base class. The leader boosts itself as well.
        const std::size_t boosts = wolf->Owner().GetComponents<EnemyHowlBoost>().size();
        EXPECT_EQ(boosts, wolf == &leader || wolf == &near ? 1u : 0u) << wolf->Owner().Position().z;
    }
    Rounds(3);
    // Adding up the levels covers both outcomes of the second howl: one boost at level 2, or two
    // kinds at level 1 each, make 2.
    std::size_t levels = 0;
    for (auto* boost : leader.Owner().GetComponents<EnemyHowlBoost>())
        levels += static_cast<std::size_t>(boost->Level());
    EXPECT_EQ(levels, 2u) << "a second howl stacks or adds a kind";
    // Howl boosts last 90 seconds, so after 91 even the one from the second howl has run out.
    Run(91);
    EXPECT_TRUE(leader.Owner().GetComponents<EnemyHowlBoost>().empty());
}

TEST_F(EnemyBehavioursTest, AGuardCallsNoOneWhereTooManyEnemiesStand) {
    player->SetHP(100);
    EnemyMapObject& guard = Make("Prefabs/Enemy/SnowWolfGuard", G::EnemyType::snow_wolf_guard, 5);
    for (int k = 0; k < 10; ++k) Make("Prefabs/Enemy/Slime", G::EnemyType::slime, 1, {1, 0, static_cast<float>(k)});
    Start(guard);
    // The count includes the guard itself: ten slimes and the guard make 11, one more than the
    // howl allows.
    EXPECT_EQ(guard.Owner().GetComponent<SnowWolfLogic>()->CountAroundMapEnemies(SnowWolfLogic::CrowdRadius), 11);
    Rounds(1);
    EXPECT_THAT(toast->texts, testing::Contains("etc/however_no_one_came"));
}

TEST_F(EnemyBehavioursTest, ASlimeOnTheMapTakesTheColourOfItsWeaknessButNotInAField) {
    for (bool inField : {false, true}) {
        SetUp();
        // The presence of a field manager is all that tells the two cases apart.
        if (inField) Engine::Object::Create("Field").AddComponent<Quarn::Field::FieldManager>();
        Engine::Object& object = Engine::Object::Create("Slime");
        auto& body = Engine::Object::Create("Body", &object).AddComponent<Engine::MeshRenderer>();
        // The starting grey differs from the expected red, so a tint that was left alone can be
        // told from one that was set.
        body.Material().tint = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
        // The coefficients are in place before the behaviour is added and the frame runs, since
        // the colour is derived from them.
        object.AddComponent<EnemyMapObject>().attributeCoeff = {{"dark", "150"}, {"water", "180"}};
        Quarn::Battle::AddEnemyBattleLogic(object, "Prefabs/Enemy/Slime");
        Frame();
        const glm::vec4 expected = inField ? glm::vec4(0.5f, 0.5f, 0.5f, 1.0f) : glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
        EXPECT_EQ(body.Material().tint, expected) << (inField ? "field" : "map");
        TearDown();
    }
}

TEST(EnemyBehaviourKinds, EachTemplateCarriesItsBehaviour) {
    // This test has no fixture, so it resets the world itself at the start and at the end.
    Engine::World::Get().Reset();
    struct Case {
        const char* path;
        const std::type_info& type;
    };
    // Several templates may share a class, as the three wolves do, and the mushroom has no class
    // of its own and uses the base behaviour.
    const std::vector<Case> cases = {
        {"Prefabs/Enemy/Slime", typeid(SlimeLogic)},
        {"Prefabs/Enemy/PlantMonsterRed", typeid(PlantLogic)},
        {"Prefabs/Enemy/TreeGuard", typeid(TreeGuardLogic)},
        {"Prefabs/Enemy/FallenGuardian", typeid(FallenGuardianLogick)},
        {"Prefabs/Enemy/OneEyeBat", typeid(OneEyeBatLogick)},
        {"Prefabs/Enemy/MouseSoldier", typeid(MouseSoldier)},
        {"Prefabs/Enemy/MushroomMonster", typeid(EnemyBattleLogic)},
        {"Prefabs/Enemy/RockWarrior", typeid(RockWarriorLogic)},
        {"Prefabs/Enemy/ice_lord", typeid(IceLordLogic)},
        {"Prefabs/Enemy/SnowWolfLeader", typeid(SnowWolfLogic)},
        {"Prefabs/Enemy/SnowWolfGuard", typeid(SnowWolfLogic)},
        {"Prefabs/Enemy/SnowWolfSoldier", typeid(SnowWolfLogic)},
    };
    for (const Case& c : cases) {
        Engine::Object& object = Engine::Object::Create("Enemy");
        EnemyBattleLogic& logic = Quarn::Battle::AddEnemyBattleLogic(object, c.path);
        // The reference is to the base class, but typeid gives the class of the object behind it.
        EXPECT_EQ(typeid(logic), c.type) << c.path;
        // Adding a behaviour a second time must return the existing one. Two behaviours on one
        // enemy would leave it open which of them moves.
        EXPECT_EQ(&Quarn::Battle::AddEnemyBattleLogic(object, c.path), &logic) << "one behaviour only";
        EXPECT_EQ(object.GetComponents<EnemyBattleLogic>().size(), 1u);
    }
    // An enemy made from its data alone, as a field makes its enemies, takes the behaviour its data names.
    Engine::Object& bare = Engine::Object::Create("FieldEnemy");
    bare.AddComponent<EnemyMapObject>().Init(1, 0.0f, 0.0f, 5, 0,
                                             EnemyParam().Generate(1, 5, G::EnemyType::ice_lord, 5, 1), true);
    ASSERT_EQ(bare.GetComponents<EnemyBattleLogic>().size(), 1u);
    EXPECT_EQ(typeid(*bare.GetComponent<EnemyBattleLogic>()), typeid(IceLordLogic));
    Engine::World::Get().Reset();
}

}  // namespace

namespace {

// The guard's howl on the world map: the scene is the map's, with its map item generator and an avatar.
class GuardHowlOnTheMap : public EnemyBehavioursTest {
  protected:
    void SetUp() override {
        EnemyBehavioursTest::SetUp();
        // Loading a scene destroys the objects of the old one. These three carry the player and
        // the battle into the map scene and must be marked before the load.
        for (const char* name : {"Services", "PlayerEffectHook", "Manager"})
            Engine::Object::DontDestroyOnLoad(*Engine::World::Get().Find(name));
        Engine::World::Get().RegisterScene(std::string(G::MapSceneName), [](Engine::Scene&) {});
        Engine::World::Get().LoadSceneNow(std::string(G::MapSceneName));
        // The howl creates soldiers from this template. An empty one is enough, because their
        // components are added when they are placed.
        Engine::Templates::Register("Prefabs/Enemy/SnowWolfSoldier", [](Engine::Object&) {});
        // The called wolves are also written to the map database, so their table has to exist
        // before the howl.
        MapItemGen::InitMapObjectTable();
        // Its seed, spawn and reload routines stay off: the howl places the wolves itself.
        Engine::Object::Create("MapItemGen").AddComponent<MapItemGen>().SetEnabled(false);
        // The test measures the wolves' distance from this position.
        Engine::Object::Create("Avatar").SetPosition({10.0f, 0.0f, 20.0f});
    }
};

TEST_F(GuardHowlOnTheMap, CallsOneToThreeSoldiersThatGiveNothingAndAlmostNoticeThePlayer) {
    ASSERT_EQ(Utility::SceneName(), G::MapSceneName);
    player->SetHP(100);
    EnemyMapObject& guard = Make("Prefabs/Enemy/SnowWolfGuard", G::EnemyType::snow_wolf_guard, 5);
    // Nine slimes and the guard make exactly 10, the highest count at which the howl still works.
    for (int k = 0; k < 9; ++k) Make("Prefabs/Enemy/Slime", G::EnemyType::slime, 1, {1, 0, static_cast<float>(k)});
    Start(guard);
    // Taken before the round because the stored expiry is counted from the moment of the howl, 600
    // seconds ahead.
    const std::int64_t calledAt = Now();
    Rounds(1);
    EXPECT_THAT(toast->texts, testing::Contains("etc/enemies_came")) << "exactly 10 around still lets them come";
    const auto rows = DBHelper::Read(DBHelper::MapDBPath(), "select type, json, expire_time from map_object", {}, 3);
    ASSERT_GE(rows.size(), 1u);
    ASSERT_LE(rows.size(), 3u);
    // The called wolves are recognised by their reward correction, which neither the guard nor the
    // slimes have. Their number must match the stored rows, so that no wolf exists only in the
    // scene or only in the database.
    std::vector<EnemyMapObject*> called;
    for (EnemyMapObject* enemy : Engine::World::Get().FindObjectsOfType<EnemyMapObject>())
        if (enemy->Owner().GetComponent<EnemyRewardCorrection>()) called.push_back(enemy);
    EXPECT_EQ(called.size(), rows.size());
    for (const auto& row : rows) {
        EXPECT_EQ(row[0], "enemy");
        EXPECT_THAT(row[1], testing::HasSubstr(R"("rarity":"1")"));
        EXPECT_THAT(row[1], testing::HasSubstr(R"("type":"snow_wolf_soldier")"));
        EXPECT_EQ(row[2], std::to_string(calledAt + 600));
    }
    for (EnemyMapObject* wolf : called) {
        EXPECT_NE(wolf->Owner().GetComponent<SnowWolfLogic>(), nullptr) << "placed with its behaviour";
        auto* reward = wolf->Owner().GetComponent<EnemyRewardCorrection>();
        // A rate of 0 removes both experience and drops, so calling wolves over and over can't be
        // used to earn anything.
        EXPECT_EQ(reward->EXPRate, 0.0f);
        EXPECT_EQ(reward->DropItemNumRate, 0.0f);
        EXPECT_EQ(wolf->noticeGauge, 99);
        const glm::vec3 offset = wolf->Owner().Position() - glm::vec3(10.0f, 0.0f, 20.0f);
        // The limit applies to each axis separately, so the wolves land in a square around the
        // avatar and not in a circle.
        EXPECT_LE(std::abs(offset.x), 75.5f);
        EXPECT_LE(std::abs(offset.z), 75.5f);
    }
}

}  // namespace
