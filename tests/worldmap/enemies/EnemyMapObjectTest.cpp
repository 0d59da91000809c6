/*
 * Exercises an enemy on the map directly, without a player or a battle. Instance tests create one
 * in a freshly reset world and call it in the order the game state would change: noticing, holding
 * the player up, escaping, losing HP. The drop and label tests call static functions, and the
 * drops draw on the global random generator, so they seed it first. No frames are run, so each
 * effect checked here happens within the call itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/enemies/EnemyBattleLogic.h"
#include "items/gems/GemEffectHook.h"
#include "items/gems/GemEffects.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "worldmap/EnemyMapObject.h"

namespace {

class EnemyMapObjectTest : public testing::Test {
  protected:
    void SetUp() override { Engine::World::Get().Reset(); }
    void TearDown() override { Engine::World::Get().Reset(); }
    static EnemyMapObject& Make() { return Engine::Object::Create("Enemy").AddComponent<EnemyMapObject>(); }
    // Puts the silent gem's effect on the same object as the hook. The enemy is handed no
    // reference to either, so it has to find the effect for itself when its gauge is raised.
    static void SilentMove() {
        Engine::Object::Create("GemEffectHook").AddComponent<GemEffectHook>().Owner().AddComponent<GemSilentMove>();
    }
};

TEST_F(EnemyMapObjectTest, TheGaugeNoticesAtItsMaximumAndTheSilentGemHalvesEachRaise) {
    struct Case {
        bool silent;
        int from, raise, gauge;
        bool noticed;
    };
    // The gauge stops at 100, and reaching that notices the player. 90 + 255 is 345, more than a
    // std::uint8_t holds, so the sum must be capped before it is narrowed; wrapped, it would give
    // 89. With the gem the raise is halved and rounded down: 1 adds 0, 99 adds 49, and 2 adds the
    // 1 that takes 99 to 100.
    for (const Case& c : {Case{false, 0, 1, 1, false},
                          {false, 99, 1, 100, true},
                          {false, 90, 255, 100, true},
                          {true, 0, 1, 0, false},
                          {true, 0, 99, 49, false},
                          {true, 99, 2, 100, true}}) {
        // Resets the world for each case, or enemies and gem effects from earlier rows would still
        // be there.
        SetUp();
        if (c.silent) SilentMove();
        EnemyMapObject& enemy = Make();
        enemy.noticeGauge = static_cast<std::uint8_t>(c.from);
        enemy.AddNoticeGauge(static_cast<std::uint8_t>(c.raise));
        EXPECT_EQ(enemy.noticeGauge, c.gauge) << c.from << " + " << c.raise << (c.silent ? " silent" : "");
        EXPECT_EQ(enemy.isNoticed, c.noticed) << c.from << " + " << c.raise;
    }
}

TEST_F(EnemyMapObjectTest, AnEscapedEnemyNoticesAgainAtTheSmallestRaise) {
    EnemyMapObject& enemy = Make();
    enemy.NoticePlayer();
    enemy.disturbingTime = 2.5f;
    enemy.PlayerEscaped2Map();
    EXPECT_FALSE(enemy.isNoticed);
    EXPECT_EQ(enemy.disturbingTime, 0.0f);
    // A raise of 1 is enough, so the escape has to leave the gauge just short of its maximum and
    // not at zero.
    enemy.AddNoticeGauge(1);
    EXPECT_TRUE(enemy.isNoticed);
}

TEST_F(EnemyMapObjectTest, OnlyANoticingEnemyHoldsThePlayerUpAndLeavingStartsItsTimeAgain) {
    EnemyMapObject& enemy = Make();
    enemy.disturbRange = 25;
    enemy.disturbingTime = 1;
    // A distance of 10 is well inside the range of 25, so the refusal comes from the enemy not
    // having noticed, and this refusal also clears the time.
    EXPECT_FALSE(enemy.CheckInDisturbRangeFromPlayerManager(10)) << "not noticed";
    EXPECT_EQ(enemy.disturbingTime, 0);
    enemy.NoticePlayer();
    enemy.disturbingTime = 1;
    // The edge belongs to the range: exactly 25 still holds the player, while 25.5 lets go and
    // clears the time.
    EXPECT_TRUE(enemy.CheckInDisturbRangeFromPlayerManager(25));
    EXPECT_EQ(enemy.disturbingTime, 1) << "inside, the time runs on";
    EXPECT_FALSE(enemy.CheckInDisturbRangeFromPlayerManager(25.5f));
    EXPECT_EQ(enemy.disturbingTime, 0);
}

TEST_F(EnemyMapObjectTest, HPStaysWithinZeroAndTheMaximum) {
    EnemyMapObject& enemy = Make();
    enemy.SetMaxHP(-3);
    EXPECT_EQ(enemy.MaxHP(), 0);
    // The maximum is set before the HP because it is the upper limit for SetHP: 41 becomes 40, and
    // -5 becomes 0.
    enemy.SetMaxHP(40);
    for (auto [set, got] : {std::pair{-5, 0}, {12, 12}, {41, 40}}) {
        enemy.SetHP(set);
        EXPECT_EQ(enemy.HP(), got) << set;
    }
}

TEST_F(EnemyMapObjectTest, DropsByRarity) {
    // A fixed seed makes the 200 draws the same on each run. They are checked against ranges, so
    // the exact sequence does not matter.
    Engine::Random::Global().InitState(5);
    for (int i = 0; i < 200; ++i) {
        const int treasure = EnemyMapObject::DropCount(5);
        EXPECT_TRUE(treasure >= 4 && treasure <= 7) << treasure;
        const int boss = EnemyMapObject::DropCount(0);
        EXPECT_TRUE(boss >= 3 && boss <= 5) << boss;
        const int normal = EnemyMapObject::DropCount(1);
        EXPECT_TRUE(normal >= 0 && normal <= 3) << normal;
    }
    // A rarity without a drop rule is reported as a logic error and not treated as zero drops.
    EXPECT_THROW(EnemyMapObject::DropCount(7), std::logic_error);
    for (auto [enemy, item] : {std::pair{0, 5}, {1, 3}, {2, 4}, {5, 5}, {100, 5}, {1000, 5}})
        EXPECT_EQ(EnemyMapObject::DropItemRarity(enemy), item) << enemy;
    // The same enemy scatters the same drops for everybody.
    Engine::Random::Global().InitState(77);
    const glm::vec3 first = EnemyMapObject::GetDropItemPos({10, 0, 10}, false);
    Engine::Random::Global().InitState(77);
    EXPECT_EQ(EnemyMapObject::GetDropItemPos({10, 0, 10}, false), first);
    EXPECT_LE(std::abs(first.x - 10), 15.0f);
    EXPECT_EQ(first.y, 0.0f);
}

TEST_F(EnemyMapObjectTest, TheLabelMarksRarityAndTheDungeonMaster) {
    // The first flag goes with the purple tag and the second with the sprite. In these rows rarity
    // 0 brings skelton, 2 brings crown and 5 brings light, while 100 puts the dungeon master's
    // line in front. The prefix "Quick" is followed by a space, and an empty prefix leaves no gap.
    EXPECT_EQ(EnemyMapObject::GenEnemyHUDText("slime", 2, 4, "Quick", true, true),
              "<color=purple>Quick NPC/slime LV.4<sprite name=crown>");
    EXPECT_EQ(EnemyMapObject::GenEnemyHUDText("slime", 0, 9, "", false, true), "NPC/slime LV.9<sprite name=skelton>");
    EXPECT_EQ(EnemyMapObject::GenEnemyHUDText("slime", 100, 9, "", true, false),
              "<color=purple><NPC/dungeon_master>\nNPC/slime LV.9");
    EXPECT_EQ(EnemyMapObject::GenEnemyHUDText("slime", 5, 1, "", false, true), "NPC/slime LV.1<sprite name=light>");
}

TEST_F(EnemyMapObjectTest, InitRefusesAnIncompleteEnemy) {
    EnemyMapObject& enemy = Make();
    // Valid JSON, but an array and not an object with fields, so it is refused in the same way as
    // a missing field.
    EXPECT_THROW(enemy.Init(1, 0, 0, 3, 100, "[1]", true), std::invalid_argument);
    EXPECT_THROW(
        enemy.Init(1, 0, 0, 3, 100, R"({"level":"1","rarity":"1","maxhp":"9","attack":"2","name":"slime"})", true),
        std::invalid_argument)
        << "no type";
    // All fields are present here, but the type "dragon" is not accepted. Which exception reports
    // it is left open.
    EXPECT_ANY_THROW(enemy.Init(1, 0, 0, 3, 100,
                                R"({"level":"1","rarity":"1","maxhp":"9","attack":"2","name":"slime","type":"dragon"})",
                                true));
}

TEST_F(EnemyMapObjectTest, RevealedAttributesAreKeptOnceInTheOrderRevealed) {
    EnemyMapObject& enemy = Make();
    enemy.AddOpendAttributeName("fire");
    enemy.AddOpendAttributeName("water");
    enemy.AddOpendAttributeName("fire");
    EXPECT_EQ(enemy.openedAttributeNames, (std::vector<std::string>{"fire", "water"}));
    // Opening everything appends what is missing. "fire" stays in front, and a size equal to the
    // number of enum values means the two names already there were not added twice.
    enemy.OpenAllAttributeNames();
    EXPECT_EQ(enemy.openedAttributeNames.front(), "fire");
    EXPECT_EQ(enemy.openedAttributeNames.size(), Engine::EnumValues<G::AttributeType>().size());
}

}  // namespace
