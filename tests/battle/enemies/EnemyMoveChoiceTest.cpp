/*
 * Checks how several enemies choose their moves by calling their choosing functions directly with
 * a turn, a level and whatever else they take, so no battle has to run. Where luck decides, a
 * Chance stands in for the generator, and CheckChanceTable compares both the move and the draws
 * made on the way to it. The other tests walk plain tables of inputs and expected results, with
 * rows placed on either side of a turn, level or HP limit. The last one maps a slime's weaknesses
 * to its colour in the same way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/enemies/IceLordLogic.h"
#include "battle/enemies/OrdinaryEnemyLogics.h"
#include "battle/enemies/SmallDragonLogic.h"
#include "battle/enemies/SnowWolfLogic.h"
#include "battle/enemies/TriFishLogic.h"
#include "platform/core/Enum.h"

using Quarn::Battle::EnemyMove;
using M = Quarn::Battle::EnemyMove;

namespace {

// A chance that answers as told and notes the n of every draw it was asked for.
struct Chance {
    // The same answer goes to each draw, so a chooser that drew twice would leave two entries in
    // asked.
    bool answer;
    std::vector<int> asked;
    // The returned function holds a pointer to this Chance, not a copy, so the Chance has to
    // outlive it.
    Quarn::Battle::OneIn Get() {
        return [this](int n) {
            asked.push_back(n);
            return answer;
        };
    }
};

// In a row without a draw, lands should have no say. Several such rows set it against the expected
// move to show that, as in {2, 5, false, rot_attack, 0}, where the slime rots although the chance
// would refuse.
struct ChanceCase {
    int t;
    int level;
    bool lands;
    EnemyMove expected;
    int drawnOneIn;  // 0: no draw at all
};

template <class Choose>
void CheckChanceTable(const char* kind, Choose choose, const std::vector<ChanceCase>& cases) {
    for (const ChanceCase& c : cases) {
        // A new Chance for each row starts with an empty list; a shared one would carry earlier
        // draws into the comparison below.
        Chance chance{c.lands, {}};
        EXPECT_EQ(choose(c.t, c.level, chance.Get()), c.expected)
            << kind << " t=" << c.t << " L=" << c.level << " lands=" << c.lands;
        // The whole list is compared: a row with 4 passes only if asked is exactly {4}, a row with
        // 0 only if it is empty. A chooser that draws on a settled turn fails here even when its
        // move is right.
        const std::vector<int> drawn = c.drawnOneIn ? std::vector<int>{c.drawnOneIn} : std::vector<int>{};
        EXPECT_EQ(chance.asked, drawn) << kind << " t=" << c.t << " L=" << c.level;
    }
}

// Level 5 is the step in these tables. At level 4 the special move hangs on a draw; from level 5
// it has better odds or becomes certain. The bat has no special move at all.
TEST(OrdinaryEnemyMoves, ByTurnLevelAndChance) {
    CheckChanceTable("slime", SlimeLogic::ChooseMove,
                     {{1, 4, true, M::normal_attack, 0},
                      {2, 4, true, M::rot_attack, 4},
                      {2, 4, false, M::normal_attack, 4},
                      {2, 5, false, M::rot_attack, 0},
                      {8, 9, false, M::rot_attack, 0},
                      {3, 5, true, M::normal_attack, 0}});
    // The drain stays a matter of luck at level 5, but the odds go from one in 3 to one in 2.
    CheckChanceTable("plant", PlantLogic::ChooseMove,
                     {{1, 4, true, M::normal_attack, 0},
                      {2, 4, true, M::hp_drain, 3},
                      {4, 4, false, M::normal_attack, 3},
                      {2, 5, true, M::hp_drain, 2},
                      {6, 5, false, M::normal_attack, 2},
                      {3, 5, true, M::normal_attack, 0}});
    // The rhythm changes along with the odds: turns 3 and 6 draw at level 4, turns 2 and 4 at
    // level 5. Turn 3 at level 5 is therefore a plain blow without a draw.
    CheckChanceTable("mouse soldier", MouseSoldier::ChooseMove,
                     {{1, 4, true, M::normal_attack, 0},
                      {2, 4, true, M::normal_attack, 0},
                      {3, 4, true, M::aim_weak_spot, 3},
                      {6, 4, false, M::normal_attack, 3},
                      {3, 5, true, M::normal_attack, 0},
                      {2, 5, true, M::aim_weak_spot, 2},
                      {4, 5, false, M::normal_attack, 2}});
    CheckChanceTable("rock warrior", RockWarriorLogic::ChooseMove,
                     {{1, 4, true, M::normal_attack, 0},
                      {3, 4, true, M::stun_attack, 3},
                      {3, 4, false, M::normal_attack, 3},
                      {4, 4, true, M::normal_attack, 0},
                      {3, 5, false, M::stun_attack, 0},
                      {6, 5, false, M::stun_attack, 0},
                      {9, 7, false, M::stun_attack, 0},
                      {5, 5, true, M::normal_attack, 0}});
    // Two special moves share the turns at level 5: the seal on 1 and 7, anti_heal on 6, 12 and
    // 18. Turn 4 lies between them and stays plain.
    CheckChanceTable("fallen guardian", FallenGuardianLogick::ChooseMove,
                     {{2, 4, true, M::normal_attack, 0},
                      {1, 4, true, M::seal_skill, 3},
                      {3, 4, false, M::normal_attack, 3},
                      {1, 5, false, M::seal_skill, 0},
                      {7, 5, false, M::seal_skill, 0},
                      {4, 5, true, M::normal_attack, 0},
                      {6, 5, false, M::anti_heal, 0},
                      {12, 6, false, M::anti_heal, 0},
                      {18, 5, false, M::anti_heal, 0}});
    // High levels and turns that suit other enemies' special moves change nothing here, and no
    // draw may be made.
    CheckChanceTable("one-eyed bat", OneEyeBatLogick::ChooseMove,
                     {{1, 1, true, M::normal_attack, 0},
                      {2, 9, true, M::normal_attack, 0},
                      {3, 9, true, M::normal_attack, 0},
                      {6, 9, true, M::normal_attack, 0}});
}

// HP is given out of a maximum of 100, so the numbers read as percentages. The shield needs 30 or
// less at level 4 and 40 or less at level 5, hence the pairs 30/31 and 40/41. The rhythm also
// grows from four turns (shield on 2, 6, 10) to five (shield on 2 and 7, cold_end on 5 and 10).
// Low HP does not displace the blast on turn 3 or 7 at level 4.
TEST(IceLordMoves, ShieldWhenHurtBlastAndTheColdEndFromLevelFive) {
    struct Case {
        int t, level, hp;
        EnemyMove expected;
    };
    for (const Case& c : std::vector<Case>{{1, 4, 100, M::normal_attack},
                                           {2, 4, 100, M::normal_attack},
                                           {2, 4, 30, M::ice_shield},
                                           {2, 4, 31, M::normal_attack},
                                           {6, 4, 10, M::ice_shield},
                                           {10, 4, 30, M::ice_shield},
                                           {3, 4, 100, M::ice_blast},
                                           {7, 4, 5, M::ice_blast},
                                           {4, 4, 5, M::normal_attack},
                                           {5, 5, 100, M::cold_end},
                                           {10, 5, 100, M::cold_end},
                                           {1, 5, 10, M::normal_attack},
                                           {2, 5, 40, M::ice_shield},
                                           {2, 5, 41, M::normal_attack},
                                           {7, 5, 40, M::ice_shield},
                                           {3, 5, 100, M::ice_blast},
                                           {4, 5, 10, M::normal_attack}})
        EXPECT_EQ(IceLordLogic::ChooseMove(c.t, c.level, c.hp, 100), c.expected)
            << "t=" << c.t << " L=" << c.level << " hp=" << c.hp;
    // The rows fit env plus 100, halved under guard: (200 + 100) / 2 = 150, and (0 + 100) / 2 =
    // 50. Only the first entry names std::tuple; the loop takes its element type from that one,
    // and the braced entries convert to it.
    for (auto [env, guard, degree] : {std::tuple{200, true, 150}, {0, false, 100}, {100, true, 100}, {0, true, 50}})
        EXPECT_EQ(IceLordLogic::BlastDegree(env, 100, guard), degree) << env << " " << guard;
}

TEST(LaterEnemyMoves, SmallDragonsTreeGuardsTriFishAndWolvesByTurn) {
    std::vector<EnemyMove> bossDragon, dragon;
    // Turn t lands at index t - 1, so the boost in second place is turn 2 and the stun in seventh
    // is turn 7. Turn 10 is asked for on its own below, to show the boost returning eight turns
    // later.
    for (int t = 1; t <= 8; ++t) bossDragon.push_back(SmallDragonLogic::ChooseMove(t, true));
    EXPECT_EQ(bossDragon,
              (std::vector<EnemyMove>{M::normal_attack, M::dragon_boost, M::normal_attack, M::normal_attack,
                                      M::normal_attack, M::normal_attack, M::skill_stun_attack, M::normal_attack}));
    EXPECT_EQ(SmallDragonLogic::ChooseMove(10, true), M::dragon_boost);
    // Eleven turns cover three stuns, on 3, 7 and 11, four turns apart.
    for (int t = 1; t <= 11; ++t) dragon.push_back(SmallDragonLogic::ChooseMove(t, false));
    EXPECT_EQ(dragon,
              (std::vector<EnemyMove>{M::normal_attack, M::normal_attack, M::skill_stun_attack, M::normal_attack,
                                      M::normal_attack, M::normal_attack, M::skill_stun_attack, M::normal_attack,
                                      M::normal_attack, M::normal_attack, M::skill_stun_attack}));

    struct Case {
        const char* kind;
        int t, level;
        EnemyMove expected;
    };
    const std::vector<Case> cases = {
        {"tree guard", 1, 4, M::normal_attack}, {"tree guard", 2, 4, M::normal_attack},
        {"tree guard", 3, 4, M::normal_attack}, {"tree guard", 1, 5, M::normal_attack},
        {"tree guard", 2, 5, M::charge_power},  {"tree guard", 3, 5, M::hp_drain},
        {"tree guard", 4, 8, M::normal_attack}, {"tri fish", 3, 3, M::water_bullet},
        {"tri fish", 6, 3, M::water_bullet},    {"tri fish", 9, 7, M::water_bullet},
        {"tri fish", 4, 3, M::normal_attack},   {"tri fish", 2, 3, M::normal_attack},
        {"tri fish", 3, 2, M::normal_attack},   {"tri fish", 6, 1, M::normal_attack},
    };
    for (const Case& c : cases) {
        // The kind is a C string, so it is wrapped in std::string to compare the text and not the
        // pointers. Any other kind goes to the fish, so a misspelt name in the table would
        // question the wrong enemy.
        const EnemyMove move = std::string(c.kind) == "tree guard" ? TreeGuardLogic::ChooseMove(c.t, c.level, false)
                                                                   : TriFishLogic::ChooseMove(c.t, c.level);
        EXPECT_EQ(move, c.expected) << c.kind << " t=" << c.t << " L=" << c.level;
    }
    // With true as the last argument the charge and the drain come even at level 1; the rows
    // above, with false, have them at level 5 and not at 4.
    for (auto [t, expected] :
         {std::pair{1, M::normal_attack}, {2, M::charge_power}, {3, M::hp_drain}, {4, M::normal_attack}})
        EXPECT_EQ(TreeGuardLogic::ChooseMove(t, 1, true), expected) << "the unique tree guard, t=" << t;

    using ET = G::EnemyType;
    struct Wolf {
        ET type;
        int t, level;
        EnemyMove expected;
    };
    // The leader howls on turns 1, 4 and 7 from level 5, the guard on 1 but not on 6, and the
    // soldier just strikes. A type that is no wolf gets none on a howling turn but a normal attack
    // on turn 2.
    for (const Wolf& w : std::vector<Wolf>{{ET::snow_wolf_leader, 1, 4, M::normal_attack},
                                           {ET::snow_wolf_guard, 4, 4, M::normal_attack},
                                           {ET::snow_wolf_leader, 1, 5, M::howl_of_leader},
                                           {ET::snow_wolf_leader, 4, 5, M::howl_of_leader},
                                           {ET::snow_wolf_leader, 7, 6, M::howl_of_leader},
                                           {ET::snow_wolf_leader, 2, 5, M::normal_attack},
                                           {ET::snow_wolf_leader, 3, 5, M::normal_attack},
                                           {ET::snow_wolf_guard, 1, 5, M::howl_of_guard},
                                           {ET::snow_wolf_guard, 6, 5, M::normal_attack},
                                           {ET::snow_wolf_soldier, 1, 5, M::normal_attack},
                                           {ET::slime, 1, 5, M::none},
                                           {ET::slime, 2, 5, M::normal_attack}})
        EXPECT_EQ(SnowWolfLogic::ChooseMove(w.t, w.level, w.type), w.expected)
            << Engine::EnumName(w.type) << " t=" << w.t << " L=" << w.level;
}

// The table is a list and not a map, because its order decides and an element may occur twice.
// With fire 50, water 101, fire 200 the first value above 100 is water's, so the slime turns red
// and the later fire is not reached. Fire at exactly 100 is no weakness, and dark has no colour of
// its own, which leaves pink.
TEST(SlimeColour, TheFirstWeaknessAmongTheElementsDecides) {
    using Table = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        Table table;
        glm::vec3 colour;
    };
    const glm::vec3 pink{1.0f, 0.2f, 1.0f};
    // Colours are compared exactly, so the wind row writes its parts as divisions by 255 and not
    // as rounded decimals.
    for (const Case& c : std::vector<Case>{{{{"water", "180"}}, {1, 0, 0}},
                                           {{{"electro", "180"}}, {0, 0, 1}},
                                           {{{"wind", "180"}}, {1, 235.0f / 255.0f, 4.0f / 255.0f}},
                                           {{{"fire", "180"}}, {0, 1, 0}},
                                           {{{"fire", "100"}, {"dark", "150"}}, pink},
                                           {{{"fire", "50"}, {"water", "101"}, {"fire", "200"}}, {1, 0, 0}},
                                           {{}, pink}})
        EXPECT_EQ(SlimeLogic::ColorFor(c.table), c.colour) << (c.table.empty() ? "none" : c.table[0].first);
}

}  // namespace
