/*
 * Checks how experience becomes levels, first through static functions of the player's experience
 * code and then through a manager working on stored values. The static tests follow one chain: a
 * total gives a level, an enemy gives an amount, a gate cuts that amount, and a level-up gives a
 * message. The fixture tests run the chain through AddEXP and look at the saved rows, the signal,
 * the music and the achievement that come out of it.
 */
#include <gmock/gmock.h>

#include <climits>

#include "player/PlayerEXP.h"
#include "player/PlayerTest.h"

using Quarn::Player::PlayerEXP;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A table entry is the last total that still belongs to its level: 9 is level 1 and 10 is level 2.
// Past 19250 there is no further entry, so even INT_MAX stays at 24.
TEST(PlayerEXPLevels, EachLevelEndsAtItsTableEntry) {
    for (auto [exp, level] : {std::pair{0, 1},
                              {9, 1},
                              {10, 2},
                              {21, 2},
                              {22, 3},
                              {500, 9},
                              {501, 10},
                              {19250, 23},
                              {19251, 24},
                              {INT_MAX, 24}})
        EXPECT_EQ(PlayerEXP::LevelOf(exp), level) << exp << " EXP";
    EXPECT_FALSE(PlayerEXP::IsLevelMax(23));
    EXPECT_TRUE(PlayerEXP::IsLevelMax(24));
}

TEST(PlayerEXPLevels, AnEnemyIsWorthItsLevelDifferenceTimesItsRarity) {
    struct Case {
        int enemyLevel, rarity, playerLevel;
        float rate;
        int exp;
    };
    // The rate is applied before rounding: the rarity 0 enemy of level 8 gives 13 at rate 1 but 25
    // at rate 2, not 26. A larger rarity number is not worth more by itself, as rarity 5 at equal
    // levels gives 3 where rarity 2 gives 5.
    for (Case c : {Case{1, 1, 1, 1.0f, 3}, Case{1, 1, 1, 2.0f, 6}, Case{2, 1, 5, 1.0f, 1}, Case{4, 1, 5, 1.0f, 2},
                   Case{7, 1, 5, 1.0f, 4}, Case{8, 1, 5, 1.0f, 5}, Case{8, 0, 5, 1.0f, 13}, Case{5, 2, 5, 1.0f, 5},
                   Case{6, 100, 5, 1.0f, 8}, Case{5, 5, 5, 1.0f, 3}, Case{8, 0, 5, 2.0f, 25}})
        EXPECT_EQ(PlayerEXP::CalcEXPAmount(c.enemyLevel, c.rarity, c.playerLevel, c.rate), c.exp)
            << "enemy " << c.enemyLevel << " rarity " << c.rarity << " player " << c.playerLevel << " rate " << c.rate;
}

TEST(PlayerEXPLevels, TheGatesHoldThePlayerAtTheTopUntilAStrongEnemyFalls) {
    struct Case {
        int amount, enemyLevel, rarity, level, exp, gained;
    };
    // The last number is the part of the amount that is granted, not the new total. A crown enemy
    // has to meet a player already at the level top: at 7 its 5 is cut to 2, at 9 the whole 5
    // counts. The gain after a break-through stops one short of the next top, so 9 + 15 ends at 20
    // and not at 21, and the next gate is still ahead.
    for (Case c : {
             Case{5, 1, 1, 1, 7, 2},            // a normal enemy fills the level
             Case{3, 1, 1, 1, 9, 0},            // and never passes it
             Case{5, 1, 2, 1, 7, 2},            // a crown enemy fills it first
             Case{5, 1, 2, 1, 9, 5},            // then breaks through: 14, level 2
             Case{15, 1, 2, 1, 9, 11},          // one short of the level-2 top
             Case{5, 0, 2, 1, 9, 0},            // weaker than the player: no break-through
             Case{5, 3, 100, 2, 21, 5},         // a dungeon master breaks through too
             Case{5, 4, 2, 4, 54, 0},           // level 4 opens for a unique boss only
             Case{100, 1, 0, 4, 54, 29},        // which raises the player to level 5, 83 at most
             Case{25, 7, 0, 4, 40, 25},         // even before the level is full
             Case{500, 23, 2, 23, 19250, 500},  // the last level is not cut
             Case{30, 40, 1, 9, 480, 20},       // any other enemy stops at the level top, 500
         })
        EXPECT_EQ(PlayerEXP::GatedAmount(c.amount, c.enemyLevel, c.rarity, c.level, c.exp), c.gained)
            << c.amount << " from level " << c.enemyLevel << " rarity " << c.rarity << " at level " << c.level
            << " with " << c.exp;
}

TEST(PlayerEXPLevels, TheLevelUpNoticeListsAtMostFourRecipesOfABigLevel) {
    std::vector<PlayerEXP::NewRecipe> recipes;
    for (int i = 0; i < 7; ++i) recipes.push_back({"Recipe " + std::to_string(i), i == 1 ? "smith" : ""});
    // The new level comes first and the old one second, though the text shows them the other way
    // round.
    const std::string msg = PlayerEXP::GenLevelUPMSG(5, 4, recipes);
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // check.
    EXPECT_EQ(msg.rfind("<br>LEVEL UP<br>4 → 5<br><br>", 0), 0u) << msg;
    EXPECT_THAT(msg, HasSubstr("\nRecipe 0 (Craft/craft)\nRecipe 1 (Craft/smith)\nRecipe 2 (Craft/craft)\nRecipe "
                               "3 (Craft/craft)\netc/and_so_on\n</color></size>"));
    EXPECT_THAT(msg, testing::Not(HasSubstr("Recipe 4")));

    // A recipe whose flag is not set is counted, not listed.
    recipes.resize(3);
    recipes[0].skip = true;
    const std::string few = PlayerEXP::GenLevelUPMSG(2, 1, recipes);
    EXPECT_THAT(few, HasSubstr("\nRecipe 1 (Craft/smith)\nRecipe 2 (Craft/craft)\n</color></size>"));
    EXPECT_THAT(few, testing::Not(HasSubstr("Recipe 0")));
    // Without recipes the whole sized block is left out, not just its lines.
    EXPECT_THAT(PlayerEXP::GenLevelUPMSG(2, 1, {}), testing::Not(HasSubstr("<size=40>")));
}

using PlayerEXPTest = PlayerTest;

TEST_F(PlayerEXPTest, GainsAreSavedAndALevelUpIsAnnounced) {
    // 54 is the last total of level 4, whose gate opens for rarity 0 alone, so the first gain
    // below is cut to 0 and the second passes whole: 54 + 10 = 64.
    Store("exp", 54);
    PlayerManager& player = NewManager();
    std::vector<std::pair<int, bool>> shown;
    auto connection = player.Signals().expGained.Connect([&](int a, bool ex) { shown.emplace_back(a, ex); });
    EXPECT_EQ(player.PlayerLevel(), 4);
    player.AddEXP(5, 1, 1);
    EXPECT_THAT(Stored("exp"), ElementsAre("54")) << "held at the gate";
    EXPECT_TRUE(achievements_->sent.empty());
    player.AddEXP(10, 1, 0);
    EXPECT_THAT(Stored("exp"), ElementsAre("64"));
    EXPECT_EQ(player.PlayerLevel(), 5);
    EXPECT_EQ(player.MaxHP(), 140);
    EXPECT_EQ(player.GetLevelSkillPoint(), 10);
    EXPECT_THAT(achievements_->sent, ElementsAre("levelup5"));
    EXPECT_THAT(speaker_.music, ElementsAre("BGM/fanfare_level_up"));
    // The gain that was held at 0 raised no signal.
    EXPECT_THAT(shown, ElementsAre(std::pair{10, false}));
}

TEST_F(PlayerEXPTest, AtTheTopLevelEveryGainIsExtraExperienceAndSaturates) {
    // 20000 is past 19250, so the player is at level 24. There AddEXP leaves the normal total
    // alone and adds to the extra one, where INT_MAX - 3 + 10 stops at INT_MAX instead of
    // overflowing.
    Store("exp", 20000);
    Store("ex_exp", INT_MAX - 3);
    PlayerManager& player = NewManager();
    EXPECT_EQ(player.CalcNextEXP(false), 0);
    player.AddEXP(10, 30, 1);
    EXPECT_THAT(Stored("exp"), ElementsAre("20000"));
    EXPECT_THAT(Stored("ex_exp"), ElementsAre(std::to_string(INT_MAX)));
    // A negative amount takes extra experience away again, counted from the capped value.
    player.AddExEXP(-100);
    EXPECT_EQ(player.ExEXP(), INT_MAX - 100);
}

}  // namespace
