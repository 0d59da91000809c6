#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tools/bot/Combiner.h"
#include "tools/bot/Tactics.h"

namespace {

// The item window's lines on a weapon's sockets, as the bot reads them: each socket's gem, a bane's target, and the
// stones that may still go in.
TEST(BotCombiner, ReadsAWeaponsGemsFromItsWindow) {
    const Bot::WeaponGems staff =
        Bot::ReadWeaponGems({"Unbroken Cloud Sage's Staff", "ATK 191",
                             "\nSocket 1\nCurse of Wounds\nYour attacks may keep the enemy from healing.\n\n"
                             "\nSocket 2\nEmpty\nA gem can be set here.\n\n\nSocket 3\nEmpty\n\n",
                             "Equip"});
    EXPECT_EQ(staff.sockets, 3);
    EXPECT_EQ(staff.empty, 2);
    EXPECT_TRUE(staff.curse);
    EXPECT_FALSE(staff.might || staff.dragonBane);
    EXPECT_TRUE(staff.Takes("Gem of Might"));
    EXPECT_FALSE(staff.Takes("Gem of Festering"));  // the same effect twice is refused
    EXPECT_FALSE(staff.Takes("Hunter's Gem"));      // a bane set by the combiner is aimed by chance
    EXPECT_FALSE(staff.Takes("Ration"));

    // A bane counts against the dragon only when aimed at it; a full weapon takes nothing more.
    const std::string bane = "\nSocket 1\nBane\nDeals 1.4 times the damage to one kind of enemy.\nTarget: ";
    const Bot::WeaponGems slayer = Bot::ReadWeaponGems({bane + "Ancient Blue Dragon\n\nSocket 2\nMight\n"});
    EXPECT_TRUE(slayer.dragonBane);
    EXPECT_TRUE(slayer.might);
    EXPECT_EQ(slayer.empty, 0);
    EXPECT_FALSE(slayer.Takes("Gem of Keen Eyes"));
    EXPECT_FALSE(Bot::ReadWeaponGems({bane + "Slime\n"}).dragonBane);
    // A target line after some other socket's gem is no bane's.
    EXPECT_FALSE(Bot::ReadWeaponGems({"\nSocket 1\nDeath\nTarget: Ancient Blue Dragon\n"}).dragonBane);
    EXPECT_EQ(Bot::ReadWeaponGems({"No sockets", "Discard"}).sockets, 0);
}

// A blow on the dragon's wings, by the weapon's best attribute there and its gems; and the turns that makes.
TEST(BotCombiner, ReckonsTheBlowOnTheDragonAndTheTurnsItTakes) {
    const auto kindled = Bot::ReadWeaponRow(
        "Arcane Kindled Staff\n<Azure Destiny><br><color=white> ATK 196   <sprite name=fire>129   <sprite "
        "name=blow>49");
    const auto handaxe = Bot::ReadWeaponRow("Etched Handaxe<br><color=white> ATK 164   <sprite name=slash>146");
    const auto sage = Bot::ReadWeaponRow(
        "Sage's Staff<br><color=white> ATK 191   <sprite name=wind>109   <sprite name=water>86   <sprite name=blow>40");
    ASSERT_TRUE(kindled && handaxe && sage);
    EXPECT_EQ(kindled->attack, 196);
    ASSERT_EQ(kindled->attributes.size(), 2u);
    EXPECT_EQ(kindled->attributes[0], (std::pair<std::string, int>{"fire", 129}));
    struct Case {
        const Bot::WeaponRow& row;
        Bot::WeaponGems gems;
        int blow;
    };
    Bot::WeaponGems might;
    might.might = true;
    Bot::WeaponGems keen;
    keen.keenEye = true;
    keen.deepCut = true;
    Bot::WeaponGems bane;
    bane.dragonBane = true;
    for (const Case& c : {
             Case{*kindled, {}, 389},     // 196 x 1.29 x 1.4 fire on the wings, a tenth of the blows twice as hard
             Case{*handaxe, {}, 316},     // 164 x 1.46 x 1.2
             Case{*handaxe, might, 395},  // the attack 205
             Case{*handaxe, keen, 373},   // a fifth of the blows two and a half times as hard
             Case{*handaxe, bane, 442}, Case{*sage, {}, 160},  // wind and water bite the wings at seven tenths
         })
        EXPECT_EQ(Bot::DragonBlow(c.row, c.gems), c.blow) << c.row.name;
    EXPECT_EQ(Bot::DragonBlow(*Bot::ReadWeaponRow("Frost Blade<br><color=white> ATK 300   <sprite name=ice>100"), {}),
              0);

    // The curse outweighs a harder blow: the ice world heals the dragon less than it is struck.
    EXPECT_LT(Bot::DragonTurns(316, true), Bot::DragonTurns(389, false));
    EXPECT_LT(Bot::DragonTurns(395, true), Bot::DragonTurns(316, true));
    // Blows under its heal still tell until the ice world ends; no blow never does.
    EXPECT_GT(Bot::DragonTurns(70, true), 100);
    EXPECT_LT(Bot::DragonTurns(70, true), 999);
    EXPECT_EQ(Bot::DragonTurns(0, true), 999);
    // A blow of its whole health fells it before the ice world comes.
    EXPECT_EQ(Bot::DragonTurns(5600, false), 1);
    EXPECT_EQ(Bot::DragonStones().front(), "Gem of Might");
}

// The stones the combiner would set: those the weapon takes, the best first, as many as it has empty sockets; and
// a stone's name from a list's row with its count.
TEST(BotCombiner, ChoosesTheStonesAWeaponTakes) {
    Bot::WeaponGems staff;
    staff.sockets = 3;
    staff.empty = 2;
    staff.curse = true;
    std::vector<std::string> set;
    const Bot::WeaponGems after = Bot::WithStones(
        staff, {"Gem of Festering", "Gem of the Deep Cut", "Gem of Keen Eyes", "Gem of Might", "Gem of Might"}, &set);
    EXPECT_EQ(set, (std::vector<std::string>{"Gem of Might", "Gem of Keen Eyes"}));
    EXPECT_EQ(after.empty, 0);
    EXPECT_TRUE(after.might && after.keenEye && after.curse);
    EXPECT_FALSE(after.deepCut);
    set.clear();
    EXPECT_EQ(Bot::WithStones(staff, {"Gem of Festering", "Hunter's Gem"}, &set).empty, 2);
    EXPECT_TRUE(set.empty());
    int count = 0;
    EXPECT_EQ(Bot::StoneOf("Gem of Might (2)", &count), "Gem of Might");
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Bot::StoneOf("Vampire Gem", &count), "Vampire Gem");
    EXPECT_EQ(count, 1);
}

// A merchant's weapon is bought for the dragon only when its blow on the wings beats the one in hand by a tenth, and
// the gold is there: the hardest of those.
TEST(BotCombiner, ChoosesAWeaponToBuyForTheDragon) {
    const std::vector<std::string> rows{
        "Ration (10)  10G",
        "Kindled Staff  <color=white>ATK 196   <sprite name=fire>129   <sprite name=blow>49  9000G",  // 389
        "Etched Handaxe  <color=white>ATK 164   <sprite name=slash>146  4000G",                       // 316
        "Frost Blade  <color=white>ATK 300   <sprite name=ice>100  100G",                             // 0
        "Plain Axe  <color=white>ATK 150   <sprite name=slash>140  20000G",                           // 277
    };
    struct Case {
        int money, blow;
        std::optional<std::size_t> bought;
    };
    for (const Case c : {Case{90000, 300, 1}, Case{8000, 280, 2}, Case{8000, 300, std::nullopt},
                         Case{90000, 360, std::nullopt}, Case{90000, 0, std::nullopt}})
        EXPECT_EQ(Bot::ChooseDragonWeapon(rows, c.money, c.blow), c.bought) << c.money << " " << c.blow;
}

}  // namespace
