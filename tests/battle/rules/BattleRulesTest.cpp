/*
 * Checks battle rules by fixed figures: crown fire damage, a dungeon master's scaling by crystals
 * and its reset, the chests left over, and the cycling and colouring of target parts. Most cases
 * call static functions or plain objects directly. Only the reset test needs the world, because
 * its master is a component on a created object, and it empties the world before and after.
 */
#include <gtest/gtest.h>

#include "battle/damage/TargetPart.h"
#include "battle/rules/CrownEnemyAbility.h"
#include "battle/rules/ExtraBattleRule.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "worldmap/EnemyMapObject.h"

using namespace Quarn::Battle;

namespace {

TEST(CrownFire, DamageFromLevelAndAttack) {
    EXPECT_EQ(CrownEnemyFire::FireCoefficient(10), 17);
    EXPECT_EQ(CrownEnemyFire::FireBaseDamage(10, 40), 705);
    EXPECT_EQ(CrownEnemyFire::FireCoefficient(0), 0);
    EXPECT_EQ(CrownEnemyFire::FireBaseDamage(0, 40), 0) << "no division by a strength of 0";
}

TEST(DungeonMaster, CrystalsScaleHPThenAttack) {
    using P = DungeonMasterBattleHandler::Params;
    struct Case {
        P origin;
        int crystals;
        P scaled;
    };
    // The first crystals each raise HP by half, later ones attack: three give 1000 * 1.5 * 1.5 =
    // 2250 HP and 40 * 1.5 = 60 attack. Fractions are dropped at every step, as the last case
    // shows: 101 becomes 151, then 226, where a single factor of 2.25 would give 227.
    for (const Case& c : {Case{{1000, 40}, 0, {1000, 40}},
                          {{1000, 40}, 1, {1500, 40}},
                          {{1000, 40}, 3, {2250, 60}},
                          {{1000, 40}, 4, {2250, 90}},
                          {{101, 11}, 3, {226, 16}}}) {
        const P p = DungeonMasterBattleHandler::Scale(c.origin, c.crystals);
        EXPECT_EQ(p.maxHP, c.scaled.maxHP) << c.crystals;
        EXPECT_EQ(p.attack, c.scaled.attack) << c.crystals;
    }
}

// After the battle the master has its former values and no more HP than its maximum.
TEST(DungeonMaster, ResetKeepsHPWithinTheFormerMaximum) {
    Engine::World::Get().Reset();
    // HP left above the former maximum of 1000 is cut to it; 400 is below and stays.
    for (auto [hpLeft, after] : {std::pair{2250, 1000}, {1200, 1000}, {400, 400}}) {
        EnemyMapObject& master = Engine::Object::Create("Master").AddComponent<EnemyMapObject>();
        master.maxHP = master.hp = 1000;
        master.attack = 40;
        // Current HP rises along with the maximum, so a master at full health starts the battle
        // full.
        DungeonMasterBattleHandler::DungeonMasterSetting(master, 3);
        EXPECT_EQ(master.hp, 2250);
        master.hp = hpLeft;
        DungeonMasterBattleHandler::ResetParam(master);
        EXPECT_EQ(master.maxHP, 1000);
        EXPECT_EQ(master.attack, 40);
        EXPECT_EQ(master.hp, after) << hpLeft;
    }
    Engine::World::Get().Reset();
}

TEST(DungeonMaster, TheFirstChestAlwaysStays) {
    const auto removed = DungeonMasterBattleHandler::ChestsToRemove(200);
    EXPECT_FALSE(removed.front());
    // The first chest is left out of the count. One in eight of the other 199 is about 25, and the
    // bounds lie well to either side of that.
    const auto kept = std::count(removed.begin() + 1, removed.end(), false);
    EXPECT_GT(kept, 5);
    EXPECT_LT(kept, 50) << "about one in eight of the others stays";
}

TEST(TargetParts, SwitchingCyclesThroughEveryPart) {
    AttackTargetController controller({TargetPart("Battle/head", std::nullopt), TargetPart("Battle/wing", {}),
                                       TargetPart("Battle/tail", std::nullopt, 0.5f)});
    std::vector<std::string> seen;
    // Four reads over three parts: the fourth shows the wrap back to the head.
    for (int i = 0; i < 4; ++i) {
        seen.push_back(controller.CurrentTarget().OriginName());
        controller.ChangeTarget();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Battle/head", "Battle/wing", "Battle/tail", "Battle/head"}));
}

TEST(TargetParts, RevealedDefencesAreColouredByCoefficient) {
    TargetPart part("Battle/head", AttributeTable{{"fire", "150"}, {"water", "-20"}, {"wind", "50"}});
    // Seven names with fire twice make six. Electro, dark and normal have no entry in the table.
    for (const char* name : {"fire", "water", "wind", "electro", "fire", "dark", "normal"})
        part.AddOpendAttributeName(name);
    EXPECT_EQ(part.OpenAttributeNames().size(), 6u) << "revealed once";
    EXPECT_EQ(part.GetPartDefenceCoeff("electro"), 100);
    // Lines follow the order of revealing: red above 100, white at 100, grey at 50, green below
    // zero. Electro is listed at the default of 100, while dark and normal count as revealed but
    // get no line.
    EXPECT_EQ(part.GetOpenedAttributeInfo(),
              "<b>Battle/attribution_info\n<color=red>Battle/fire 150</color>\n<color=green>Battle/water -20</color>\n"
              "<color=#808080>Battle/wind 50</color>\n<color=white>Battle/electro 100</color>\n</b>");
    EXPECT_EQ(TargetPart::ConvertAttributeInfo({{G::AttributeType::ice, 80}}), (AttributeTable{{"ice", "80"}}));
}

}  // namespace
