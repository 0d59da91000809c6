#include <gtest/gtest.h>

#include "tools/bot/Crafter.h"
#include "tools/bot/Field.h"
#include "tools/bot/Ledger.h"
#include "tools/bot/Screen.h"
#include "tools/bot/Sight.h"
#include "tools/bot/Tactics.h"

namespace {

TEST(BotScreen, ReadsWidgetsObjectsAndDialogue) {
    const auto s =
        Bot::Screen::Parse(R"({"ok":true,"scene":"Main","widgets":[)"
                           R"({"name":"StatusButton","text":"LV.12","x":82,"y":86,"tappable":false},)"
                           R"({"name":"OK","text":"OK","x":10,"y":20,"tappable":false},)"
                           R"({"name":"OK","text":"OK","x":30,"y":40,"tappable":true},)"
                           R"({"name":"EXPText","text":"NEXT 0 EXP","x":1,"y":2,"tappable":false}],)"
                           R"("objects":[{"name":"enemy","kind":"MapObj","x":218,"y":547,"distance":43.3}],)"
                           R"("dialogue":{"talker":"","say":"Hello","waiting":true,"options":["Yes","No"]}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->scene, "Main");
    // A covered widget of the same name is never the one tapped.
    ASSERT_NE(s->Named("OK"), nullptr);
    EXPECT_EQ(s->Named("OK")->x, 30);
    EXPECT_EQ(s->Showing("LV.12"), nullptr);
    EXPECT_NE(s->Saying("LV.1"), nullptr);
    EXPECT_EQ(s->Number("StatusButton", "LV."), 12);
    EXPECT_EQ(s->Number("EXPText", "NEXT "), 0);
    EXPECT_EQ(s->Number("StatusButton", "NEXT "), std::nullopt);
    ASSERT_EQ(s->things.size(), 1u);
    EXPECT_DOUBLE_EQ(s->things[0].distance, 43.3);
    EXPECT_TRUE(s->talking);
    EXPECT_EQ(s->options, (std::vector<std::string>{"Yes", "No"}));
}

TEST(BotScreen, RefusesWhatIsNoLook) {
    EXPECT_FALSE(Bot::Screen::Parse(R"({"ok":false,"error":"the game has quit"})"));
    EXPECT_FALSE(Bot::Screen::Parse(R"({"ok":true})"));
    EXPECT_FALSE(Bot::Screen::Parse("not json"));
}

TEST(BotTactics, FleesWhatCannotBeWonOrGivesNothing) {
    struct Case {
        int level, toNext, enemyLevel;
        bool crowned, flee;
        int strength = 0;
    };
    for (const Case c : {
             Case{2, 5, 3, false, false},  // one level up is a fair fight
             Case{2, 5, 4, false, true},   // two is not
             Case{2, 5, 3, true, true},    // nor a crowned one above the player
             Case{2, 5, 2, true, false},
             Case{2, 0, 2, false, true},  // at the top an ordinary enemy gives nothing
             Case{2, 0, 1, true, true},   // nor a crowned one below the player
             Case{2, 0, 2, true, false},  // a crowned one of the player's level takes it through
             Case{2, 0, 3, true, false},
             Case{2, 0, 4, true, true},
             Case{4, 0, 4, true, true},  // at a gate level only the gate's boss does
             Case{9, 0, 10, true, true},
             Case{5, 0, 5, true, false},
             // A weapon that fells it in four blows takes on three levels up, and at the top a crowned one in three
             Case{5, 5, 8, false, false, 5043},
             Case{5, 5, 9, false, true, 5043},
             Case{5, 0, 8, true, false, 7089},
             Case{6, 0, 8, true, true, 6681},   // a crowned one must fall in three
             Case{5, 5, 7, true, true, 5043},   // below the top a crowned one above the player still is not
             Case{5, 5, 8, false, true, 4000},  // five blows are too many
             Case{9, 0, 10, true, true, 9000},
             // Below the top a crowned one above the player once the weapon fells it in three blows
             Case{6, 10, 8, true, false, 7089},
             Case{6, 10, 8, true, true, 5043},
         })
        EXPECT_EQ(Bot::WorthFleeing(c.level, c.toNext, c.enemyLevel, c.crowned, c.strength), c.flee)
            << "level " << c.level << ", " << c.toNext << " to go, enemy " << c.enemyLevel
            << (c.crowned ? " crowned" : "");
}

// The experience a fight gives, by the enemy's level against the player's, half as much again for a crowned one,
// and the level table's tops that the status's "NEXT" counts down to.
TEST(BotTactics, CountsExperience) {
    struct Case {
        int level, enemyLevel;
        bool crowned;
        int experience;
    };
    for (const Case c : {
             Case{6, 3, false, 1},
             Case{6, 5, false, 2},
             Case{6, 6, false, 3},
             Case{6, 8, false, 4},
             Case{6, 9, false, 5},
             Case{6, 6, true, 5},  // 4.5 rounded up
             Case{6, 9, true, 8},
             Case{6, 1, true, 2},
         })
        EXPECT_EQ(Bot::ExperienceFor(c.level, c.enemyLevel, c.crowned), c.experience)
            << "level " << c.level << ", enemy " << c.enemyLevel << (c.crowned ? " crowned" : "");
    EXPECT_EQ(Bot::LevelTop(1), 9);
    EXPECT_EQ(Bot::LevelTop(6), 144);
    EXPECT_EQ(Bot::LevelTop(23), 19250);
    EXPECT_EQ(Bot::LevelTop(24), 19250);  // the last level has no top beyond the table's
}

// The ledger sums the game time by what it went on, the most first, and the fights' experience over the hours.
TEST(BotLedger, SumsTimeAndExperience) {
    Bot::Ledger ledger;
    ledger.Spend("fights", 100.0);
    ledger.Spend("walking to monsters", 500.0);
    ledger.Spend("fights", 80.0);
    ledger.Spend("eating", 0.0);
    ledger.Fought(4, true);
    ledger.Fought(0, true);  // at a level's top
    ledger.Fought(-3, false);
    const std::string report = ledger.Report(1800.0);
    const auto walks = report.find("walking to monsters");
    const auto fights = report.find("fights\n");
    ASSERT_NE(walks, std::string::npos);
    ASSERT_NE(fights, std::string::npos);
    EXPECT_LT(walks, fights);
    EXPECT_NE(report.find("180 s  10%  fights"), std::string::npos) << report;
    EXPECT_EQ(report.find("eating"), std::string::npos);
    EXPECT_NE(report.find("3 fights, 2 won, 2 gave nothing; 4 experience: 1.3 a fight, 8 a game hour"),
              std::string::npos)
        << report;
}

// Rows as the bag shows them: a weapon's strength is its attack times its best attribute, and a legend's name keeps
// its second line.
TEST(BotTactics, ReadsWeaponsFromTheirRows) {
    const auto sword =
        Bot::ReadWeaponRow("Apprentice's sword<br><color=white> ATK 9   <sprite name=slash>100   <sprite name=wind>60");
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->name, "Apprentice's sword");
    EXPECT_EQ(sword->strength, 900);
    const auto wand = Bot::ReadWeaponRow(
        "Ancient Molten Wand\n<Wicked Genesis><br><color=white> ATK 12   <sprite name=fire>84   <sprite name=blow>45");
    ASSERT_TRUE(wand);
    EXPECT_EQ(wand->name, "Ancient Molten Wand\n<Wicked Genesis>");
    EXPECT_EQ(wand->strength, 12 * 84);
    EXPECT_FALSE(Bot::ReadWeaponRow("Healing Potion (10)"));
    EXPECT_FALSE(Bot::ReadWeaponRow("Lockpick (4)"));
}

// Points of the picture and distances as the map showed them, and where the walk found each thing: a monster far
// ahead with the view tilted up to the horizon and facing north, and a gate boss seen with the view turned east.
TEST(BotSight, PlacesWhatTheMapShowsOnTheGround) {
    struct Case {
        Bot::Thing thing;
        Bot::View view;
        double north, east;
    };
    for (const Case& c : {
             Case{{"enemy", "MapObj", 309, 311, 507.5}, {8.0, 0.0}, 462.7, 14.9},
             Case{{"level_boss", "MapObj", 255, 365, 119.2}, {8.0, 90.0}, 1.35, 74.5},
             Case{{"Avatar", "Player", 270, 480, 45.0}, {8.0, 45.0}, 0.0, 0.0},
         }) {
        const Bot::Spot at = Bot::SeenAt(c.thing, c.view);
        EXPECT_NEAR(at.north, c.north, 0.5) << c.thing.name;
        EXPECT_NEAR(at.east, c.east, 0.5) << c.thing.name;
    }
    // The tilt is read back from a thing on the ground; the figure, which the camera circles, tells none.
    const auto pitch = Bot::PitchOf({"enemy", "MapObj", 309, 311, 507.5});
    ASSERT_TRUE(pitch);
    EXPECT_NEAR(*pitch, 8.0, 0.2);
    EXPECT_FALSE(Bot::PitchOf({"Avatar", "Player", 270, 480, 45.0}));
}

// A recipe's needs as the workbench shows them, each material's count over what it takes; other figures with a
// slash, such as the bag's count, are no need.
TEST(BotCrafter, ReadsWhetherARecipesNeedsAreMet) {
    const auto recipe = [](std::vector<std::string> texts) {
        Bot::Screen s;
        for (std::string& t : texts) s.widgets.push_back({"CountText", std::move(t), 0, 0, true});
        return s;
    };
    struct Case {
        std::vector<std::string> counts;
        bool met;
    };
    for (const Case& c : {
             Case{{"4/3"}, true},
             Case{{"3/3"}, true},
             Case{{"2/3"}, false},
             Case{{"12/10", "10/10"}, true},
             Case{{"12/10", "9/10"}, false},
             Case{{"0/1", "5/4"}, false},
             Case{{"Wood", "Needs"}, false},  // nothing to read: not to be crafted on a guess
             Case{{"1/2/3", "/4", "5/"}, false},
             Case{{"34/100 Bag", "2/2"}, true},
         }) {
        std::string shown;
        for (const std::string& t : c.counts) shown += t + " ";
        EXPECT_EQ(Bot::Crafter::NeedsMet(recipe(c.counts)), c.met) << shown;
    }
}

// In a field a tap reaches only what shows between the status panel with its clock and the row of buttons; a thing
// above or below is walked towards first.
TEST(BotField, TellsWhatATapReaches) {
    struct Case {
        int x, y;
        bool reached;
    };
    for (const Case c : {
             Case{270, 480, true},
             Case{500, 109, false},  // under the status panel, as a monster at the far end of a hall
             Case{270, 200, false},  // under the clock
             Case{270, 811, true},
             Case{270, 850, false},  // under the buttons
             Case{5, 480, false},
             Case{535, 480, false},
         })
        EXPECT_EQ(Bot::Reachable({"FieldSlime", "npc", c.x, c.y, 20.0}), c.reached) << c.x << ", " << c.y;
    Bot::Screen s;
    s.things = {{"FieldSlime", "npc", 600, 400, 21.0},
                {"FieldSlime", "npc", 300, 400, 22.0},
                {"FieldSlimeKing", "npc", 200, 400, 23.0}};
    // The nearest of that name that is on the picture at all.
    ASSERT_NE(Bot::Nearest(s, "FieldSlime"), nullptr);
    EXPECT_EQ(Bot::Nearest(s, "FieldSlime")->x, 300);
    EXPECT_EQ(Bot::NearestStarting(s, "FieldSlimeK")->x, 200);
    EXPECT_EQ(Bot::Nearest(s, "LockableDoor"), nullptr);
}

// A drag taken by a line over the map (the hungry player's line of effects) turns nothing: the far things stand
// where they stood, and the turn must not be counted. A sixteenth of a turn moves them off the picture.
TEST(BotSight, TellsAViewThatDidNotTurn) {
    Bot::Screen before;
    before.things = {{"Avatar", "Player", 270, 480, 45.0},
                     {"chest", "MapObj", 401, 319, 343.0},
                     {"enemy", "MapObj", 481, 318, 362.0},
                     {"enemy", "MapObj", 278, 313, 458.0},
                     {"tree", "MapObj", 46, 309, 579.0}};
    EXPECT_TRUE(Bot::SameView(before, before));
    Bot::Screen turned;
    turned.things = {{"Avatar", "Player", 270, 480, 45.0},
                     {"enemy", "MapObj", 60, 318, 362.0},
                     {"chest", "MapObj", 130, 320, 336.0},
                     {"enemy", "MapObj", 309, 311, 508.0}};
    EXPECT_FALSE(Bot::SameView(before, turned));
    // One far thing that happens to stand where another stood is no proof.
    turned.things.push_back({"tree", "MapObj", 46, 309, 579.0});
    EXPECT_FALSE(Bot::SameView(before, turned));
    // Near things alone, or the figure, tell nothing: counted as a turn.
    Bot::Screen near;
    near.things = {{"Avatar", "Player", 270, 480, 45.0}, {"drop", "MapObj", 300, 500, 50.0}};
    EXPECT_FALSE(Bot::SameView(near, near));
}

}  // namespace
