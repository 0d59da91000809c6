/*
 * Checks the rules for placing and hunting as plain functions of their arguments, with no scene or
 * database. Fixed thresholds are tested on both sides of the edge. Rules that draw are run
 * thousands of times on a seeded generator, so a run repeats exactly and both the limits and the
 * reach of the draws can be asserted.
 */
#include <gtest/gtest.h>

#include <set>

#include "field/npc/FieldNPCRules.h"
#include "platform/core/Random.h"

using namespace Quarn::Field::NPCRules;

namespace {

TEST(FieldEnemyPlacement, RarityByDraw) {
    // The upper edges belong to the rarer group: 0.05 still gives 5 and 0.0501 gives 2.
    for (auto [v, rarity] : {std::pair{0.0f, 5}, {0.05f, 5}, {0.0501f, 2}, {0.2f, 2}, {0.2001f, 1}, {1.0f, 1}})
        EXPECT_EQ(RarityOfDraw(v), rarity) << "draw " << v;
}

TEST(FieldEnemyPlacement, SpeedLiesBetweenOneAndTheDifficulty) {
    Engine::Random random(5);
    float low = 10.0f, high = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float speed = ChooseSpeed(random, 3);
        low = std::min(low, speed);
        high = std::max(high, speed);
    }
    EXPECT_GE(low, 1.0f);
    EXPECT_LE(high, 3.0f);
    // The draws must also come close to both ends; a speed stuck in the middle would pass the two
    // checks above.
    EXPECT_LT(low, 1.05f);
    EXPECT_GT(high, 2.95f);
}

// Over many draws every branch shows, and nothing falls outside them.
TEST(FieldEnemyPlacement, LevelBranches) {
    struct Case {
        int fieldLevel, rarity;
        std::set<int> allowed;
        std::set<int> mustSee;
        const char* why;
    };
    auto range = [](int low, int high) {
        std::set<int> s;
        for (int i = low; i <= high; ++i) s.insert(i);
        return s;
    };
    // Three branches around field level 5: near gives 4 to 7, weak gives 1 and strong gives 9 to
    // 14. The gaps 2, 3 and 8 must never come up.
    std::set<int> level5 = range(4, 7);
    level5.insert(1);
    for (int i : range(9, 14)) level5.insert(i);
    // The same branches at level 10: 9 to 12, 1 to 4 (10 - 6 = 4) and 14 to 19, with gaps at 5 to
    // 8 and 13.
    std::set<int> level10 = range(9, 12);
    for (int i : range(1, 4)) level10.insert(i);
    for (int i : range(14, 19)) level10.insert(i);
    const Case cases[] = {
        {5, 100, {5, 6}, {5, 6}, "a master stands at the field's level or one above"},
        {5, 1, level5, level5, "near, weak (only 1 at level 5) and strong branches"},
        {10, 2, level10, level10, "the weak branch reaches up to the field level - 6"},
        {1, 1, range(1, 10), {1, 2, 3, 5, 10}, "never below 1"},
    };
    for (const Case& c : cases) {
        // A new generator for each case keeps its draws the same whatever cases stand before it.
        Engine::Random random(77);
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) seen.insert(ChooseLevel(random, c.fieldLevel, c.rarity));
        for (int level : seen) EXPECT_TRUE(c.allowed.count(level)) << c.why << ": level " << level;
        for (int level : c.mustSee) EXPECT_TRUE(seen.count(level)) << c.why << ": never " << level;
    }
}

TEST(FieldEnemyPlacement, OwnSeedWrapsRoundTheFieldSeed) {
    Engine::Random a(3), b(3);
    // Both generators start from the same seed, so this is the draw that ChooseSeed takes from the
    // other one.
    const int draw = b.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const std::int32_t seed = ChooseSeed(a, 2'000'000'000);
    // Compared as unsigned because a signed sum could overflow, which is undefined. A draw of
    // 1000000000 would give 3000000000, which as a signed 32-bit number is -1294967296.
    EXPECT_EQ(static_cast<std::uint32_t>(seed),
              static_cast<std::uint32_t>(2'000'000'000) + static_cast<std::uint32_t>(draw));
}

TEST(FieldEnemyDetection, CharmsOfHidingNarrowTheRange) {
    // Each charm takes 0.3 off a range of 7, so ten leave 4.
    for (auto [charms, range] : {std::pair{0, 7.0f}, {1, 6.7f}, {3, 6.1f}, {10, 4.0f}})
        EXPECT_NEAR(PlayerDetectRange(charms), range, 1e-5f) << charms << " charms";
}

TEST(FieldEnemyDetection, ChaseKeepAndLose) {
    struct Case {
        float distance;
        bool wasChasing;
        ChaseStep step;
        bool engage;
        const char* why;
    };
    // The range with three charms. It decides only whether a chase begins; one under way is held
    // up to 9, so 6.2 sends an idle enemy home but wouldn't end a chase.
    const float detect = 6.1f;
    for (const Case& c : {
             Case{6.1f, false, ChaseStep::chase, false, "at the edge of the detect range"},
             {6.2f, false, ChaseStep::returnHome, false, "beyond it, not yet chasing"},
             {9.0f, true, ChaseStep::chase, false, "a chase holds up to 9"},
             {9.01f, true, ChaseStep::returnHome, false, "and is lost beyond"},
             {1.5f, false, ChaseStep::chase, true, "within 1.5 it engages"},
             {1.51f, true, ChaseStep::chase, false, "just outside it only chases"},
         }) {
        const ChaseDecision d = DecideChase(c.distance, c.wasChasing, detect);
        EXPECT_EQ(d.step, c.step) << c.why;
        EXPECT_EQ(d.engage, c.engage) << c.why;
    }
}

}  // namespace
