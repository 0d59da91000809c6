/*
 * Checks how four bosses choose their moves by calling the logic directly, with no scene or battle
 * set up. The dragon's cycle, the super rot's degree, the fish's draw and the blue dragon's freeze
 * are static functions, tested against tables of inputs and results. The slime and the tri-fish
 * keep a Plan that changes with its Next calls, so those tests feed one plan turn by turn, and an
 * expected step can depend on the calls before it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "battle/enemies/bosses/DragonBattleLogic.h"
#include "battle/enemies/bosses/GiantSlimeLogic.h"
#include "battle/enemies/bosses/UniqAncientBlueDragonLogic.h"
#include "battle/enemies/bosses/UniqTriFishLogic.h"

namespace {

using Cycle = DragonBattleLogic::CycleMove;
using Slime = GiantSlimeLogic::Step;
using Fish = UniqTriFishLogic::Step;

}  // namespace

TEST(DragonCycle, TwelveTurnsFromAnAngryPauseToTheSecondBreathThenAgain) {
    const std::vector<Cycle> expected{Cycle::angry,        Cycle::attack,      Cycle::attack,       Cycle::fly,
                                      Cycle::ready_breath, Cycle::breath,      Cycle::angry,        Cycle::seal_skill,
                                      Cycle::attack,       Cycle::stun_attack, Cycle::ready_breath, Cycle::breath};
    // Turns count from 1 and the table from 0: turn 12 is index 11, the second breath, and turn 13
    // is index 0, angry again. Three rounds make the cycle wrap twice.
    for (int turn = 1; turn <= 36; ++turn)
        EXPECT_EQ(DragonBattleLogic::CycleMoveAt(turn), expected[static_cast<std::size_t>((turn - 1) % 12)])
            << "turn " << turn;
    EXPECT_EQ(DragonBattleLogic::CycleMoveAt(0), Cycle::breath) << "a turn count of 0 is the cycle's last step";
    EXPECT_THROW(DragonBattleLogic::CycleMoveAt(-5), std::logic_error);
}

TEST(GiantSlimePlan, ThreePhasesByHPEachAnnouncedByATurnOfItsOwn) {
    struct Turn {
        float hpRate;
        Slime step;
    };
    // Worked out from the phase rules: alternate, then drain, soak, super rot, attack; then stun, charge, drain,
    // soak, super rot. Healing above a threshold leaves the phase as it is.
    const std::vector<Turn> fight{
        {1.0f, Slime::normal_attack},    {0.9f, Slime::rot_attack},       {0.7f, Slime::normal_attack},
        {0.666f, Slime::change_pattern}, {0.6f, Slime::hp_drain},         {0.6f, Slime::pre_rot},
        {0.6f, Slime::super_rot},        {0.9f, Slime::normal_attack},    {0.9f, Slime::hp_drain},
        {0.5f, Slime::pre_rot},          {0.333f, Slime::change_pattern}, {0.3f, Slime::stun_attack},
        {0.3f, Slime::charge_power},     {0.3f, Slime::hp_drain},         {0.8f, Slime::pre_rot},
        {0.8f, Slime::super_rot},        {0.1f, Slime::stun_attack},      {0.1f, Slime::charge_power},
    };
    GiantSlimeLogic::Plan plan;
    // The order matters, since each call builds on the phase left by the earlier ones. The
    // announcement at 0.333 comes after only drain and soak of a round, so the super rot due next
    // is dropped and the last phase starts at its own first step, the stun.
    for (std::size_t i = 0; i < fight.size(); ++i)
        EXPECT_EQ(plan.Next(fight[i].hpRate, static_cast<int>(i) + 1, 0), fight[i].step) << "turn " << i + 1;
    EXPECT_TRUE(plan.isLowHP1);
    EXPECT_TRUE(plan.isLowHP2);
}

TEST(GiantSlimePlan, AFallFromFullToAThirdAnnouncesBothPhasesInTurn) {
    GiantSlimeLogic::Plan plan;
    EXPECT_EQ(plan.Next(1.0f, 1, 0), Slime::normal_attack);
    // 0.2 is below both thresholds, yet one call enters only one phase. The second announcement
    // follows at once, so no step of the first phase's cycle comes between them.
    EXPECT_EQ(plan.Next(0.2f, 2, 0), Slime::change_pattern);
    EXPECT_EQ(plan.Next(0.2f, 3, 0), Slime::change_pattern);
    EXPECT_EQ(plan.Next(0.2f, 4, 0), Slime::stun_attack);
}

TEST(GiantSlimePlan, ASlimeThatIsNotTheBossOnlyAlternatesWhateverItsHP) {
    GiantSlimeLogic::Plan plan;
    // Only the first entry names its type; the braced ones take it from there.
    for (auto [turn, rate, step] : {std::tuple{1, 1.0f, Slime::normal_attack},
                                    {2, 0.5f, Slime::rot_attack},
                                    {3, 0.1f, Slime::normal_attack},
                                    {4, 0.1f, Slime::rot_attack}})
        EXPECT_EQ(plan.Next(rate, turn, 1), step) << "turn " << turn;
    // With 1 as the last argument, even a rate of 0.1 leaves the phase flag unset.
    EXPECT_FALSE(plan.isLowHP1);
}

TEST(GiantSlimePlan, ACycleStepWithoutAPlaceInTheCycleIsRefused) {
    GiantSlimeLogic::Plan plan;
    // The state is set by hand: the first low phase is already on, and 0.5 lies above the second
    // threshold, so no announcement is due and the step must come from the move count. A count of
    // 0 must throw instead of falling back to some move.
    plan.isLowHP1 = true;
    plan.moveCount = 0;
    EXPECT_THROW(plan.Next(0.5f, 5, 0), std::logic_error);
}

TEST(GiantSlimeLogic, TheSuperRotGrowsWithTheSoak) {
    // The degree is 100 * (level + 1), so level 5 gives 600.
    for (auto [level, degree] : {std::pair{0, 100}, {1, 200}, {5, 600}})
        EXPECT_EQ(GiantSlimeLogic::SuperRotDegree(level), degree) << "level " << level;
}

TEST(TriFishPlan, ChanceSplitsSeventyFiveFifteenTen) {
    // The draws tested are the two ends of each range: 0 to 74, 75 to 89 and 90 to 99.
    for (auto [r, step] : {std::pair{0, Fish::water_bullet},
                           {74, Fish::water_bullet},
                           {75, Fish::aim_weak_spot},
                           {89, Fish::aim_weak_spot},
                           {90, Fish::normal_attack},
                           {99, Fish::normal_attack}})
        EXPECT_EQ(UniqTriFishLogic::ChanceStep(r), step) << "draw " << r;
}

TEST(TriFishPlan, AtHalfHPTheFishChangesAndKeepsATenTurnCycle) {
    UniqTriFishLogic::Plan plan;
    int rolls = 0;
    // Counts its calls, so the test can tell whether Next drew a move. The fixed 80 falls in 75 to
    // 89, which is aim_weak_spot.
    const auto roll = [&rolls] {
        ++rolls;
        return 80;
    };
    EXPECT_EQ(plan.Next(0.51f, 1, roll), Fish::aim_weak_spot);
    EXPECT_EQ(plan.Next(0.5f, 2, roll), Fish::change_pattern) << "exactly half changes";
    EXPECT_EQ(rolls, 1) << "only the first pattern draws its move";
    const std::vector<Fish> cycle{Fish::charge_water,  Fish::many_water_bullets, Fish::normal_attack,
                                  Fish::charge_water,  Fish::many_water_bullets, Fish::stun_attack,
                                  Fish::aim_weak_spot, Fish::charge_water,       Fish::many_water_bullets,
                                  Fish::normal_attack, Fish::charge_water};
    // The cycle counts from the change on turn 2: turn 3 is its first step and turn 13 its
    // eleventh, which is the first again.
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        // Healed above half, it keeps the cycle.
        const float rate = i % 2 == 0 ? 0.3f : 0.95f;
        EXPECT_EQ(plan.Next(rate, 3 + static_cast<int>(i), roll), cycle[i]) << "turn " << 3 + i;
    }
    EXPECT_EQ(rolls, 1);
    // The turn of the change is kept, though the rate falls below half again on later turns.
    EXPECT_EQ(plan.lowHPTurn, 2);
}

TEST(AncientBlueDragon, TheBreathFreezesOnlyAPlayerChilledAboveTheThirdLevel) {
    // Each level above the third adds 400 and a guard halves the sum: level 7 gives 4 * 400 =
    // 1600, guarded 800.
    for (auto [cold, guard, degree] : {std::tuple{0, false, 0},
                                       {3, false, 0},
                                       {4, false, 400},
                                       {4, true, 200},
                                       {6, false, 1200},
                                       {6, true, 600},
                                       {7, true, 800}})
        EXPECT_EQ(UniqAncientBlueDragonLogic::FreezeDegree(cold, guard), degree)
            << "cold " << cold << " guard " << guard;
}
