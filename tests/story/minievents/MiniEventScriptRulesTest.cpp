/*
 * Pins the number rules of three small events without a scene: the chance draws go in as
 * arguments, so an outcome is an exact value. Each test walks a table with rows on both sides of a
 * bound, and a failure prints the row's inputs.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "story/minievents/scripts/QuickEvents.h"
#include "story/minievents/scripts/VeryQuickEvents.h"

namespace {

using MiniEvent::EncountBlacksmithEvent;
using MiniEvent::PickGold;
using MiniEvent::RestArea;

// A v below 0.5 loses 50 * level * r, and from 0.5 on the player gains 100 * level * r. At level 3
// and r 0.999 the loss of 149.85 becomes -149, where rounding down would give -150.
TEST(PickGold, LosesUpTo75AndFindsUpTo150GoldALevelTruncatedTowardZero) {
    // {v, level, r, gold}
    for (auto [v, level, r, gold] : {std::tuple{0.2f, 1, 0.5f, -25},
                                     {0.49f, 1, 1.5f, -75},
                                     {0.5f, 1, 0.5f, 50},
                                     {0.9f, 1, 1.5f, 150},
                                     {0.1f, 3, 0.999f, -149},
                                     {0.7f, 3, 0.999f, 299},
                                     {0.0f, 10, 1.0f, -500}}) {
        EXPECT_EQ(PickGold::CalcGold(v, level, r), gold) << "v " << v << " level " << level << " r " << r;
    }
}

TEST(RestArea, AGoodRestHealsFullyAndABadOneNeverTakesTheLastHP) {
    struct Case {
        bool good;
        int hp, maxHP, wp, maxWP;
        int hpChange, wpChange;
        bool heal;
    };
    for (const Case& c : {
             Case{true, 40, 100, 3, 10, 60, 7, true},
             Case{true, 100, 100, 10, 10, 0, 0, true},  // already rested: no change, still a heal
             Case{false, 100, 100, 10, 10, -25, -2, false},
             Case{false, 20, 100, 10, 10, -19, -2, false},  // a quarter would be fatal: 1 HP is left
             Case{false, 1, 100, 10, 10, 0, -2, false},
             Case{false, 1, 100, 0, 10, 0, 0, true},  // nothing left to lose
             Case{false, 50, 100, 1, 10, -25, -1, false},
         }) {
        // A bad rest costs a quarter of the maximum, not of what is left: at 50 of 100 HP it takes
        // 25, not 12.
        const RestArea::Change change = RestArea::CalcChange(c.good, c.hp, c.maxHP, c.wp, c.maxWP);
        EXPECT_EQ(change.hp, c.hpChange) << "HP " << c.hp << " WP " << c.wp << " good " << c.good;
        EXPECT_EQ(change.wp, c.wpChange) << "HP " << c.hp << " WP " << c.wp << " good " << c.good;
        EXPECT_EQ(change.heal(), c.heal) << "HP " << c.hp << " WP " << c.wp << " good " << c.good;
    }
}

// The rows fit 200 a level up to 5, 5000 a level up to 10, then 100000 for each level past 10, so
// level 24 gives 14 * 100000.
TEST(EncountBlacksmith, ThePriceGrowsSteeplyWithTheWeaponsLevel) {
    for (auto [level, price] :
         {std::pair{1, 200}, {3, 600}, {5, 1000}, {6, 30000}, {10, 50000}, {11, 100000}, {15, 500000}, {24, 1400000}})
        EXPECT_EQ(EncountBlacksmithEvent::LevelUpPrice(level), price) << "level " << level;
}

}  // namespace
