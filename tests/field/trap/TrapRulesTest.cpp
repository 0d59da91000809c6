/*
 * Checks the trap rules as plain functions, without a scene: damage as a share of maximum HP cut
 * by the player's trap resistance, the level and lock trap drawn for a door, and the timing of a
 * flame thrower. The resistance lives in a table held by DamageCalc, so the damage fixture fills
 * it for each case and empties it afterwards. The door tests draw from sources with fixed seeds,
 * so a rerun sees the same draws.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/damage/DamageCalc.h"
#include "field/trap/TrapRules.h"
#include "platform/core/Random.h"

using namespace Quarn::Field::Trap::TrapRules;

namespace {

class FieldTrapDamage : public testing::Test {
  protected:
    // The table outlives the test object, so a resistance left behind would lower the damage in
    // later tests of the same run.
    void TearDown() override { DamageCalc::SetPlayerAttributeResistDict({}); }
    static void Resist(int trap) { DamageCalc::SetPlayerAttributeResistDict({{G::AttributeType::trap, trap}}); }
};

TEST_F(FieldTrapDamage, AreaHurtsATenthAndFireAFifthThroughTheResistance) {
    struct Case {
        int maxHP, resistance, area, fire;
        const char* why;
    };
    // Fractions are cut twice, before and after the resistance. For 57 HP at 25, the area gives
    // int(5.7) = 5 and then int(3.75) = 3, where a single cut at the end would give int(4.275) =
    // 4.
    for (const Case& c : {
             Case{100, 0, 10, 20, "a tenth and a fifth"},
             {9, 0, 0, 1, "int(0.9) is 0; the fire's int(1.8) is 1"},
             {4, 0, 0, 0, "the fire's int(0.8) is 0"},
             {100, 50, 5, 10, "half resisted"},
             {100, 100, 0, 0, "a full resistance stops every trap"},
             {100, 150, 0, 0, "more than full never heals"},
             {57, 25, 3, 8, "int(5 x 0.75) and int(11 x 0.75)"},
         }) {
        Resist(c.resistance);
        EXPECT_EQ(DamageAreaDamage(c.maxHP), c.area) << c.why;
        EXPECT_EQ(FireDamage(c.maxHP), c.fire) << c.why;
    }
}

TEST(DoorPlacement, LevelsOfAFieldOfLevelThreeLieInOneToSeven) {
    Engine::Random random(9);
    std::map<int, int> seen;
    // With equally likely draws each of the fifteen comes about 200 times in 3000, so no level
    // should be missing. Level 1 has its own draw besides the eight raised ones, about 1800 in
    // all.
    for (int i = 0; i < 3000; ++i) ++seen[DoorLevel(random, 3)];
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 7);
    EXPECT_EQ(seen.size(), 7u);
    // Eight of the fifteen draws (-7 to 0) are raised to 1.
    EXPECT_GT(seen[1], seen[7] * 5);
}

TEST(DoorPlacement, TrapIsHalfStatusForDrawsUpToFiftyAndNeverVanishing) {
    Engine::Random random(21);
    int half = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const G::LockTrapType trap = DoorTrap(random);
        EXPECT_NE(trap, G::LockTrapType::disapear);
        if (trap == G::LockTrapType::half_status) ++half;
    }
    // Draws of 0 to 50 out of 0 to 99 are 51 in a hundred. Over 20000 draws the standard deviation
    // is about 0.0035, so the tolerance spans some four of them.
    EXPECT_NEAR(static_cast<double>(half) / n, 0.51, 0.015);
}

TEST(FlameThrower, ThrowsOnceItsPeriodHasPassedAndThePlayerIsNear) {
    struct Case {
        std::int64_t now, last;
        float distance;
        bool throws;
        const char* why;
    };
    // Both limits are pinned from either side: waiting exactly the period is enough, while a
    // distance of exactly 20 is already too far.
    for (const Case& c : {
             Case{1000, 0, 5.0f, true, "the first fire may come at once"},
             {1010, 1000, 19.9f, true, "ten seconds after the last"},
             {1009, 1000, 1.0f, false, "not before"},
             {5000, 1000, 20.0f, false, "never at 20 or farther, however long it waited"},
         })
        EXPECT_EQ(ShouldThrow(c.now, c.last, 10, c.distance), c.throws) << c.why;
}

}  // namespace
