#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tools/bot/Crafter.h"
#include "tools/bot/Dungeon.h"
#include "tools/bot/Field.h"
#include "tools/bot/Ledger.h"
#include "tools/bot/Merchant.h"
#include "tools/bot/Reach.h"
#include "tools/bot/Rings.h"
#include "tools/bot/RunNote.h"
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

// A master's caption as the battle shows it, and its health and blow by the crystals still standing.
TEST(BotTactics, ReadsAndWeighsADungeonsMaster) {
    const auto m = Bot::ReadFoe("<Dungeon Master>\nRegenerating Rock Warrior LV.11<sprite name=skelton>\n\u2605");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->level, 11);
    EXPECT_EQ(m->stars, 1);
    EXPECT_EQ(m->gift, Bot::FoeSeen::Gift::regenerating);
    const auto quick = Bot::ReadFoe("<Dungeon Master>\nQuick Small Dragon LV.6<sprite name=skelton>\n");
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->stars, 0);
    EXPECT_EQ(quick->gift, Bot::FoeSeen::Gift::quick);
    const auto ordinary = Bot::ReadFoe("Rock Warrior LV.5");
    ASSERT_TRUE(ordinary);
    EXPECT_FALSE(ordinary->master);
    EXPECT_EQ(ordinary->gift, Bot::FoeSeen::Gift::none);
    EXPECT_FALSE(Bot::ReadFoe("Healing Potion"));
    // The figures the game logs at the start of such fights.
    EXPECT_EQ(Bot::MasterHealth(11, 1), 2310);
    EXPECT_EQ(Bot::MasterHealth(6, 1), 450);
    EXPECT_EQ(Bot::MasterHealth(2, 2), 225);
    EXPECT_EQ(Bot::MasterHealth(10, 0), 500);
    EXPECT_EQ(Bot::MasterAttack(11, 2), 22);
    EXPECT_EQ(Bot::MasterAttack(4, 4), 18);
}

// Whether a master's fight can be won: the blows it takes, double while the will lasts, against its blows, which a
// quick one strikes twice and a blazing one follows with its fire.
TEST(BotTactics, ReckonsAMastersFight) {
    using Gift = Bot::FoeSeen::Gift;
    struct Case {
        Bot::FoeSeen master;
        int strength, hp, maxHp, will;
        bool winnable;
    };
    for (const Case c : {
             // 200 health falls to three double blows of 80; two of its blows of 8 cost 16
             Case{{4, 0, Gift::regenerating}, 10000, 140, 140, 17, true},
             Case{{4, 0, Gift::regenerating}, 10000, 20, 140, 17, false},
             // 2310 health is some twenty blows of 94: too many for 190 health against blows of 22
             Case{{11, 1, Gift::regenerating}, 11808, 190, 190, 30, false},
             // 225 health, blazing: 16 a turn
             Case{{2, 2, Gift::blazing}, 5617, 140, 140, 6, true},
             Case{{2, 2, Gift::blazing}, 5617, 60, 140, 0, false},
             // 450 health, quick: 24 a turn against 140 health
             Case{{6, 1, Gift::quick}, 5617, 140, 140, 6, false},
             // Ordinary monsters of a dungeon, without the will: 200 health in four blows of 56, its blows of 16
             Case{{8, 0, Gift::none, false}, 7000, 210, 210, 0, true},
             // 980 health in eighteen, its blows of 28
             Case{{14, 0, Gift::none, false}, 7000, 210, 210, 0, false},
             // a slime takes three tenths of a blade's cut, and this one heals a twentieth of its health a turn
             Case{{8, 0, Gift::regenerating, false}, 2100, 210, 210, 0, false},
         }) {
        const Bot::Fight fight(c.master, c.strength, 3);
        EXPECT_EQ(fight.Winnable(c.hp, c.maxHp, c.will), c.winnable)
            << "master LV." << c.master.level << " with " << c.master.stars << " stars, strength " << c.strength << ", "
            << c.hp << " health";
    }
    // Blows struck count: a master nearly felled is worth going on with at lower health.
    Bot::Fight fight({6, 0, Gift::none}, 5617, 3);
    EXPECT_FALSE(fight.Winnable(40, 140, 0));
    for (int i = 0; i < 5; ++i) fight.Struck(1);
    EXPECT_EQ(fight.HealthLeft(), 300 - 5 * 44);
    EXPECT_TRUE(fight.Winnable(40, 140, 0));
}

// Which map dungeons are worth going in: at a level's top past the first gate, not at a gate level, with a master
// that may be of the player's level and can be beaten, and monsters that can be beaten on half the health.
TEST(BotTactics, ChoosesMapDungeonsItCanWin) {
    struct Case {
        int level, toNext, strength, maxHp, will, dungeonLevel;
        bool worth;
    };
    for (const Case c : {
             Case{6, 0, 9000, 180, 12, 6, true}, Case{6, 0, 9000, 180, 12, 0, true},  // unread, at a guess
             Case{6, 5, 9000, 180, 12, 6, false},   // below the top the map's monsters do
             Case{9, 0, 20000, 250, 30, 9, false},  // at a gate level only the gate's boss does
             Case{6, 0, 9000, 180, 12, 4, false},   // its master is below the player
             Case{6, 0, 9000, 180, 12, 9, false},   // too strong
             Case{8, 0, 7700, 210, 30, 8, true},    // its monsters of level 10 fall in four blows
             Case{8, 0, 7700, 210, 6, 8, false},    // without the will for double blows its master does not
             Case{4, 0, 9000, 180, 12, 4, false},   // not before the first gate
         }) {
        EXPECT_EQ(Bot::EntranceWorth(c.level, c.toNext, c.strength, c.maxHp, c.will, c.dungeonLevel).has_value(),
                  c.worth)
            << "level " << c.level << ", dungeon " << c.dungeonLevel;
    }
    EXPECT_GT(*Bot::EntranceWorth(6, 0, 9000, 180, 12, 6), *Bot::EntranceWorth(6, 0, 9000, 180, 12, 5));
    // Caves and forests hold slimes; castles and snow mountains do not.
    EXPECT_FALSE(Bot::EntranceWorth(6, 0, 9000, 180, 12, 6, "Cursed Ember Burrow LV.6"));
    EXPECT_FALSE(Bot::EntranceWorth(6, 0, 9000, 180, 12, 6, "Unstable Silent Grove LV.6"));
    EXPECT_TRUE(Bot::EntranceWorth(6, 0, 9000, 180, 12, 6, "Frozen Glass Keep LV.6"));
    EXPECT_TRUE(Bot::HoldsSlimes("Silent Echoing Den"));
    EXPECT_FALSE(Bot::HoldsSlimes("Old Pale Fortress"));
    EXPECT_FALSE(Bot::HoldsSlimes("Shadowed Wolf's Peak LV.8"));
}

// A stand is told by what took its time since the last progress: the mark, not the whole run.
TEST(BotLedger, TellsWhatTookTheTimeSinceTheMarkAndCountsStands) {
    Bot::Ledger ledger;
    ledger.Spend("walking to monsters", 5000.0);
    EXPECT_EQ(ledger.MostSinceMark().first, "walking to monsters");
    ledger.Mark();
    EXPECT_EQ(ledger.MostSinceMark().second, 0.0);
    ledger.Spend("walking to monsters", 1000.0);
    ledger.Spend("the house: sleep, shops, workbench", 3000.0);
    const auto [what, spent] = ledger.MostSinceMark();
    EXPECT_EQ(what, "the house: sleep, shops, workbench");
    EXPECT_DOUBLE_EQ(spent, 3000.0);
    EXPECT_EQ(ledger.Report(9000.0).find("broken off"), std::string::npos);
    ledger.Stood(what, 7300.0);
    ledger.Stood(what, 7400.0);
    EXPECT_NE(ledger.Report(16000.0).find(
                  "broken off for want of progress: 2 stretches, 14700 s in all, mostly on the house: sleep, shops"),
              std::string::npos)
        << ledger.Report(16000.0);
}

// The note that a later run in the same folder goes on from: read back as written, and nothing from a file that is
// none, is cut short or lacks the clock.
TEST(BotRunNote, ReadsBackWhatWasWrittenAndNothingElse) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hm-bot-note-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = Bot::RunNote::In(dir);
    EXPECT_FALSE(Bot::RunNote::Read(file));
    Bot::RunNote note;
    note.clock = 1767414900;
    note.seconds = 144000.5;
    note.level = 9;
    note.latitude = 37.768529;
    note.longitude = -122.444541;
    note.weapon = "Primordial Shortsword\n<Elegy Dawn>";
    note.strength = 11808;
    note.strikes = true;
    note.rations = 16;
    note.dishes = 1;
    note.told = {"start", "crop harvested"};
    ASSERT_TRUE(note.Write(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    const std::optional<Bot::RunNote> back = Bot::RunNote::Read(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->clock, note.clock);
    EXPECT_DOUBLE_EQ(back->seconds, note.seconds);
    EXPECT_EQ(back->level, 9);
    EXPECT_DOUBLE_EQ(back->latitude, note.latitude);
    EXPECT_DOUBLE_EQ(back->longitude, note.longitude);
    EXPECT_EQ(back->weapon, note.weapon);
    EXPECT_EQ(back->strength, 11808);
    EXPECT_TRUE(back->strikes);
    EXPECT_EQ(back->rations, 16);
    EXPECT_EQ(back->dishes, 1);
    EXPECT_EQ(back->told, note.told);
    for (const char* text : {"", "{\"clock\": 17674", "{\"seconds\": 5, \"latitude\": 1, \"longitude\": 2}",
                             "{\"clock\": \"soon\", \"latitude\": 1, \"longitude\": 2}", "[1, 2]"}) {
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_FALSE(Bot::RunNote::Read(file)) << text;
    }
    std::filesystem::remove_all(dir);
}

// Rows as the bag shows them: a weapon's strength is its attack times its best attribute (against a slime, with its
// cuts and thrusts at three tenths), and a legend's name keeps its second line.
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
    // Against a slime a blade cuts three tenths, and the wand's fire bites whole.
    EXPECT_EQ(sword->againstSlime, 9 * 60);
    EXPECT_EQ(wand->againstSlime, 12 * 84);
    const auto spear = Bot::ReadWeaponRow("Spear<br><color=white> ATK 20   <sprite name=thrust>90");
    ASSERT_TRUE(spear);
    EXPECT_EQ(spear->againstSlime, 20 * 27);
    EXPECT_FALSE(Bot::ReadWeaponRow("Healing Potion (10)"));
    EXPECT_FALSE(Bot::ReadWeaponRow("Lockpick (4)"));
}

// A ring's row gives its name and the sum of its resistances; a weapon's row or a stack's is no ring's.
TEST(BotRings, ReadsRingsFromTheirRows) {
    const auto ring = Bot::ReadRingRow(
        "Mythic Mist Spiral\n<Everlasting Starfall><br><color=white><sprite name=blow>     11<sprite name=ice>     4");
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->name, "Mythic Mist Spiral\n<Everlasting Starfall>");
    EXPECT_EQ(ring->resistance, 15);
    EXPECT_EQ(Bot::ReadRingRow("Plain Bonfire Band<br><color=white><sprite name=fire>     40")->resistance, 40);
    EXPECT_FALSE(Bot::ReadRingRow("Spear<br><color=white> ATK 20   <sprite name=thrust>90"));
    EXPECT_FALSE(Bot::ReadRingRow("Ration (10)"));
    EXPECT_FALSE(Bot::ReadRingRow("Odd Band<br><color=white>"));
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

// What is tapped from afar, the turn that points the view at a spot, and the fights taken on above the fight rules.
TEST(BotReach, TapsFromAfarTurnsTowardsAndDaresFights) {
    EXPECT_GT(Bot::TapReach("drop"), Bot::TapReach("enemy"));
    EXPECT_GT(Bot::TapReach("chest"), 50.0);
    EXPECT_LT(Bot::TapReach("chest"), 100.0);
    // A merchant and the house are walked up to.
    EXPECT_LT(Bot::TapReach("npc"), 10.0);
    EXPECT_DOUBLE_EQ(Bot::TapReach("house"), Bot::TapReach("npc"));

    struct Turn {
        Bot::Spot to;
        double yaw;
        int sixteenths;
    };
    for (const Turn& t : {
             Turn{{50, 0}, 0.0, 0},     // straight ahead
             Turn{{0, 50}, 0.0, 4},     // east of a view north: a quarter clockwise
             Turn{{0, -50}, 0.0, -4},   // west: a quarter back
             Turn{{-50, 1}, 0.0, 8},    // behind, a hair east: half round clockwise
             Turn{{-50, -1}, 0.0, -8},  // a hair west: half round back
             Turn{{50, 0}, 337.5, 1},   // across north
             Turn{{0, 50}, 100.0, 0},   // within half a sixteenth
         }) {
        EXPECT_EQ(Bot::TurnsTowards({0, 0}, t.to, t.yaw), t.sixteenths)
            << t.to.north << " " << t.to.east << " " << t.yaw;
        EXPECT_EQ(Bot::TurnsTowards({10, 10}, {t.to.north + 10, t.to.east + 10}, t.yaw), t.sixteenths);
    }

    // Level 11 with a weapon of 161 a blow and 250 health: an enemy of 13 falls in six blows and strikes five times
    // for 26, 130 of the 187 the player may lose.
    struct Case {
        int toNext, enemyLevel;
        bool crowned;
        int hp;
        bool dared;
    };
    for (const Case& c : {
             Case{100, 13, false, 250, true}, Case{100, 14, false, 250, true},  // seven blows, six of 28: 168
             Case{100, 14, false, 200, false},                                  // hurt: not now
             Case{100, 15, false, 250, false},                                  // four above
             Case{100, 13, true, 250, false},                                   // a crowned one has a gift of its own
             Case{0, 13, false, 250, false},  // at the top only a crowned one gives anything
             Case{100, 9, false, 250, true},  // below: the fight rules take it on anyway
         }) {
        EXPECT_EQ(Bot::Dares(11, c.toNext, c.enemyLevel, c.crowned, 16112, c.hp, 250), c.dared)
            << c.enemyLevel << " " << c.hp;
    }
    EXPECT_FALSE(Bot::Dares(11, 100, 13, false, 16112, 250, 0));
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
    // A campfire's window in the farm, over the field's own figures: the bag's count and the calendar.
    Bot::Screen campfire = recipe({"10/3", "5/2"});
    campfire.widgets.push_back({"InventoryCount", "90/100", 61, 842, false});
    campfire.widgets.push_back({"GameTimeText", "1364/08/24 Summer", 416, 194, false});
    EXPECT_TRUE(Bot::Crafter::NeedsMet(campfire));
    // Wood among the needs, by its own row's name; a name that only starts so is another thing.
    Bot::Screen torch = recipe({"3/3"});
    torch.widgets.push_back({"NameText", "Wood", 0, 0, false});
    EXPECT_TRUE(Bot::Crafter::TakesWood(torch));
    campfire.widgets.push_back({"NameText", "Wooden Shield", 0, 0, false});
    EXPECT_FALSE(Bot::Crafter::TakesWood(campfire));
}

// The level on the status button, at the last level under the word for it; a button that shows none gives none.
TEST(BotSight, ReadsTheLevelShown) {
    const auto shown = [](const char* text) {
        Bot::Screen s;
        s.widgets = {{"Text", "LV.3", 0, 0, false}, {"StatusButton", text, 67, 65, true}};
        return Bot::LevelShown(s);
    };
    EXPECT_EQ(shown("LV.12"), 12);
    EXPECT_EQ(shown("MAX\nLV.24"), 24);
    EXPECT_EQ(shown("LV."), std::nullopt);
    EXPECT_EQ(shown("Status"), std::nullopt);
    EXPECT_EQ(Bot::LevelShown(Bot::Screen{}), std::nullopt);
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

// Rows of a merchant's shop and of the list of things to sell, as they showed: the price is the last figure, a
// stack's count stands in brackets, and a weapon's figures are no part of its name.
TEST(BotMerchant, ReadsWaresFromTheirRows) {
    struct Case {
        std::string text, name;
        int count, price;
    };
    for (const Case& c : {
             Case{"Healing Leaf 30G", "Healing Leaf", 1, 30},
             Case{"Ration (13)  10G", "Ration", 13, 10},
             Case{"Chest seed  110G", "Chest seed", 1, 110},
             Case{"Dented Tomahawk<color=white> ATK 3 <sprite name=slash>     106 112G", "Dented Tomahawk", 1, 112},
             Case{"Kingly Charged Staff\n<Ascension Twilight>  <color=white>ATK 9   <sprite name=thunder>74  60G",
                  "Kingly Charged Staff\n<Ascension Twilight>", 1, 60},
         }) {
        const auto ware = Bot::ReadWare(c.text);
        ASSERT_TRUE(ware) << c.text;
        EXPECT_EQ(ware->name, c.name);
        EXPECT_EQ(ware->count, c.count) << c.text;
        EXPECT_EQ(ware->price, c.price) << c.text;
    }
    // No price, or a figure that is none: no ware.
    for (const char* text : {"Buy these", "Ration (10)", "0G", "Torch 12OG", "Purse: 54G and more"})
        EXPECT_FALSE(Bot::ReadWare(text)) << text;
    // The bag's rows show no price: a stack's count in brackets, a single one none.
    for (const Case& c :
         {Case{"Lockpick (25)", "Lockpick", 25, 0}, Case{"Chest seed", "Chest seed", 1, 0},
          Case{" Recipe: Campfire (5) ", "Recipe: Campfire", 5, 0},
          Case{"Magic map <The Old Crypt>", "Magic map <The Old Crypt>", 1, 0}, Case{"Ration ()", "Ration", 1, 0}}) {
        const Bot::Ware row = Bot::ReadRow(c.text);
        EXPECT_EQ(row.name, c.name) << c.text;
        EXPECT_EQ(row.count, c.count) << c.text;
    }
    Bot::Screen panel;
    panel.widgets = {{"Value", "7", 0, 0, false},
                     {"Money", "", 83, 146, false},
                     {"Icon", "", 36, 146, false},
                     {"Value", "42", 67, 146, false},
                     {"Value", "0", 185, 146, false}};
    EXPECT_EQ(Bot::MoneyShown(panel), 42);
    EXPECT_EQ(Bot::MoneyShown(Bot::Screen{}), std::nullopt);
}

// Food for the gold, the most fullness for it first, then seeds, a device and a campfire's materials with what is
// left; nothing beyond the purse.
TEST(BotMerchant, ChoosesWhatToBuy) {
    const std::vector<Bot::Ware> wares{{"Ration", 1, 75},    {"Healing Potion", 1, 90}, {"Soup of Patience", 1, 375},
                                       {"Ration", 1, 75},    {"Wood", 1, 30},           {"Carrot seeds", 1, 12},
                                       {"Campfire", 1, 900}, {"Stone", 1, 30},          {"Wood", 1, 30}};
    using Picked = std::vector<std::size_t>;
    // The dish fills three quarters of the stomach for five rations' price: it goes first, and rations fill up.
    EXPECT_EQ(Bot::ChooseWares(wares, 1000, {900}), (Picked{2, 0, 3}));
    EXPECT_EQ(Bot::ChooseWares(wares, 1000, {700}), (Picked{2}));
    // Short of gold for the dish, rations do; none wanted, none bought.
    EXPECT_EQ(Bot::ChooseWares(wares, 200, {900}), (Picked{0, 3}));
    EXPECT_EQ(Bot::ChooseWares(wares, 1000, {0}), (Picked{}));
    EXPECT_EQ(Bot::ChooseWares(wares, 74, {900}), (Picked{}));
    // Then seeds and a device while the gold lasts; without a device to be had, as much wood and stone as a
    // campfire still lacks.
    EXPECT_EQ(Bot::ChooseWares(wares, 2000, {0, true, true, 1, 4}), (Picked{5, 6}));
    EXPECT_EQ(Bot::ChooseWares(wares, 100, {0, true, true, 6, 4}), (Picked{5, 4, 7}));
    EXPECT_EQ(Bot::ChooseWares(wares, 2000, {0, false, true, 1, 4}), (Picked{6}));
    EXPECT_EQ(Bot::ChooseWares(wares, 800, {0, false, true, 1, 4}), (Picked{4, 7}));
    // A device that cooks nothing is no device the farm wants.
    EXPECT_EQ(Bot::ChooseWares({{"Magick Forge", 1, 900}, {"Ice Barrel", 1, 900}}, 2000, {0, false, true}), (Picked{}));
    // With a campfire to cook at, what its dishes take after the food: mushrooms, leaves, moss, scales and hides.
    const std::vector<Bot::Ware> kitchen{{"Healing Leaf", 1, 30},     {"Ration", 1, 75}, {"Styptic Mushroom", 1, 37},
                                         {"Strange Mushroom", 1, 45}, {"Wood", 1, 30},   {"Hide", 1, 20}};
    EXPECT_EQ(Bot::ChooseWares(kitchen, 1000, {100, false, false, 0, 0, true}), (Picked{1, 0, 2, 3, 5}));
    EXPECT_EQ(Bot::ChooseWares(kitchen, 100, {100, false, false, 0, 0, true}), (Picked{1, 5}));
    EXPECT_EQ(Bot::ChooseWares(kitchen, 1000, {0}), (Picked{}));
}

// What the bag spares: the weapons weaker than the three strongest on the list, and the things the player never
// uses; never the food, the potions, the lockpicks or the materials.
TEST(BotMerchant, ChoosesWhatToSell) {
    const std::vector<std::string> rows{
        "Healing Potion (15)  12G",
        "Ration (13)  10G",
        "Potion of Forgetting (5)  200G",
        "Lockpick (6)  12G",
        "Apprentice's sword  <color=white>ATK 9   <sprite name=slash>100   <sprite name=wind>60  20G",
        "Guard's Tomahawk  <color=white>ATK 30   <sprite name=slash>109  26G",
        "Hide (5)  6G",
        "Chest seed  100G",
        "Noble Thunderhead Sabre  <color=white>ATK 35   <sprite name=thunder>42   <sprite name=slash>81  39G",
        "Gem of Soft Steps  120G",
        "Wobbly Rapier  <color=white>ATK 12   <sprite name=slash>107  18G",
        "Ornate Howling Baton  <color=white>ATK 28   <sprite name=wind>120   <sprite name=blow>51  39G",
    };
    using Picked = std::vector<std::size_t>;
    EXPECT_EQ(Bot::ChooseSpares(rows, 3), (Picked{0, 2, 3, 4, 7, 9, 10}));
    // With no more weapons than are kept, the weapons all stay.
    EXPECT_EQ(Bot::ChooseSpares(rows, 5), (Picked{0, 2, 3, 7, 9}));
    // Of the potions and lockpicks a few are kept; the farm's crops, the workbench's books and most gems go whole.
    struct Case {
        const char* row;
        int spare;
    };
    for (const Case c :
         {Case{"Healing Potion (35)  12G", 25}, Case{"Healing Potion (10)  12G", 0}, Case{"Healing Potion (4)  12G", 0},
          Case{"Lockpick (15)  12G", 10}, Case{"Crop Checker (11)  40G", 11}, Case{"Pumpkin  80G", 1},
          Case{"Ration (13)  10G", 0}, Case{"Ration (69)  10G", 39}, Case{"Hide (5)  6G", 0},
          Case{"Recipe: Campfire (5)  100G", 5}, Case{"Quality Fertilizer (10)  30G", 10},
          // Of the gems, those that the combiner sets into the weapon stay: the cold's, the heavier blow's, the
          // critical blows' and the curse on wounds.
          Case{"Gem of the Snowy Peaks (2)  250G", 0}, Case{"Gem of Might  400G", 0}, Case{"Gem of Keen Eyes  120G", 0},
          Case{"Gem of Festering  300G", 0}, Case{"Gem of Soft Steps  250G", 1}})
        EXPECT_EQ(Bot::SpareOf(*Bot::ReadWare(c.row)), c.spare) << c.row;
}

}  // namespace
