/*
 * Pins how one script line becomes a command or an error. ParseCommand returns a ParsedLine with
 * three outcomes: a command, an error text, or neither when the line holds nothing to do. Two
 * tables drive the larger tests, one of valid lines with the exact fields they give, one of faulty
 * lines with a piece of the message they bring. Parsing needs no running game; StartsGame on the
 * parsed command tells whether it is one that launches the game.
 */
#include <gtest/gtest.h>

#include "tools/driver/Command.h"

namespace Driver {
namespace {

TEST(Command, ReadsEveryCommandOfTheScriptLanguage) {
    // Expected fields for one line. The quoted or bare word goes to text and the numbers keep the
    // order of the line; a command without either leaves both empty.
    struct Case {
        const char* line;
        CommandKind kind;
        std::string text;
        std::vector<double> numbers;
    };
    // Quotes decide the meaning where words could clash: expect "scene" looks for that text, while
    // a bare scene is followed by a name. The point 539 959 is the last corner inside a 540 x 960
    // picture, counted from 0.
    for (const Case& c : std::vector<Case>{
             {"clock 1767225600", CommandKind::Clock, "", {1767225600}},
             {"position 37.7664 -122.4481", CommandKind::Position, "", {37.7664, -122.4481}},
             {"wait 2.5", CommandKind::Wait, "", {2.5}},
             {"walk -10 3", CommandKind::Walk, "", {-10, 3}},
             {R"(tap "Start")", CommandKind::TapText, "Start", {}},
             {R"(tap "say \"hi\" \\ bye")", CommandKind::TapText, R"(say "hi" \ bye)", {}},
             {"tap @wolf", CommandKind::TapName, "wolf", {}},
             {"  tap 10 959  ", CommandKind::TapPoint, "", {10, 959}},
             {"drag 0 0 539 959", CommandKind::Drag, "", {0, 0, 539, 959}},
             {R"(type "名前 A")", CommandKind::Type, "名前 A", {}},
             {"back", CommandKind::Back, "", {}},
             {R"(expect "Rung once")", CommandKind::ExpectText, "Rung once", {}},
             {R"(expect "scene")", CommandKind::ExpectText, "scene", {}},
             {"expect scene Title", CommandKind::ExpectScene, "Title", {}},
             {R"(expect missing "foo bar!")", CommandKind::ExpectMissing, "foo bar!", {}},
             {R"(expect missing "")", CommandKind::ExpectMissing, "", {}},
             {"begin", CommandKind::Begin, "", {}},
             {"look", CommandKind::Look, "", {}},
             {R"(shot "out/a b.png")", CommandKind::Shot, "out/a b.png", {}},
             {"stats", CommandKind::Stats, "", {}},
             {"monkey 200 -7", CommandKind::Monkey, "", {200, -7}},
             {"restart", CommandKind::Restart, "", {}},
             {"stored", CommandKind::Stored, "", {}},
             {"leave 12", CommandKind::Leave, "", {12}},
             {"scene TestScene", CommandKind::Scene, "TestScene", {}},
             {"open house_storage", CommandKind::Open, "house_storage", {}},
             {"player", CommandKind::Player, "", {}},
             {"place Prefabs/Field/FarmLand -2 8.5", CommandKind::Place, "Prefabs/Field/FarmLand", {-2, 8.5}},
             {"dungeon cave_dungeon -42", CommandKind::Dungeon, "cave_dungeon", {-42}},
         }) {
        ParsedLine p = ParseCommand(c.line);
        // ASSERT, not EXPECT, because the next lines dereference command; the parser's error is
        // printed when there is none.
        ASSERT_TRUE(p.command) << c.line << ": " << p.error;
        EXPECT_EQ(p.command->kind, c.kind) << c.line;
        EXPECT_EQ(p.command->text, c.text) << c.line;
        EXPECT_EQ(p.command->numbers, c.numbers) << c.line;
    }
    // The optional word after the metres ends up in checks under the key name, not in text, which
    // already holds the template.
    EXPECT_EQ(ParseCommand("place Prefabs/Field/Chest/FieldChest 1 2 HallChest").command->checks,
              (std::vector<std::pair<std::string, std::string>>{{"name", "HallChest"}}));
    EXPECT_TRUE(ParseCommand("draw on").command->on);
    EXPECT_FALSE(ParseCommand("draw off").command->on);
    using Checks = std::vector<std::pair<std::string, std::string>>;
    // Each word is cut at its equals sign. Quotes round the whole word keep the blank inside a
    // key, and an empty value such as skill.heal= is accepted, while an empty key is a mistake.
    EXPECT_EQ(ParseCommand(R"(player hp=100 "item.Apprentice's sword=1" skill.heal=)").command->checks,
              (Checks{{"hp", "100"}, {"item.Apprentice's sword", "1"}, {"skill.heal", ""}}));
}

TEST(Command, OnlyClockAndPositionLeaveTheGameUnstarted) {
    EXPECT_FALSE(ParseCommand("clock 0").command->StartsGame());
    EXPECT_FALSE(ParseCommand("position 1 2").command->StartsGame());
    EXPECT_TRUE(ParseCommand("wait 0").command->StartsGame());
    EXPECT_TRUE(ParseCommand("look").command->StartsGame());
}

TEST(Command, BlankLinesAndCommentsAreNoCommands) {
    for (const char* line : {"", "   ", "# a comment", "  #tap 1 2"}) {
        // No command and no error together mean there is nothing to run, which a caller must tell
        // apart from a refused line.
        ParsedLine p = ParseCommand(line);
        EXPECT_FALSE(p.command) << line;
        EXPECT_TRUE(p.error.empty()) << line;
    }
}

TEST(Command, MistakesAreNamed) {
    struct Case {
        const char* line;
        const char* mentions;
    };
    // The picture's limits are exclusive: x 540 is the first column outside, as 0 to 539 are
    // inside. The seed 99999999999 is refused because even unsigned 32 bits end at 4294967295.
    for (const Case& c : std::vector<Case>{
             {"jump", "unknown command \"jump\""},
             {"tap \"open", "quote"},
             {"tap 540 10", "outside the 540 x 960 picture"},
             {"tap 10 -1", "outside"},
             {"tap 1", "\"TEXT\", @NAME or X Y"},
             {"tap @", "\"TEXT\", @NAME or X Y"},
             {"drag 1 2 3", "X1 Y1 X2 Y2"},
             {"wait -1", "0 or more"},
             {"wait 1,5", "not a number"},
             {"wait nan", "not a number"},
             {"wait inf", "not a number"},
             {"walk 3", "NORTH EAST"},
             {"scene", "the NAME of a scene"},
             {"scene \"Main\"", "the NAME of a scene"},
             {"open", "the NAME of a window"},
             {"open \"sell\"", "the NAME of a window"},
             {"clock 12.5", "whole seconds"},
             {"position 91 0", "latitude"},
             {"type hello", "\"TEXT\""},
             {"expect hello", "\"TEXT\", scene NAME or missing \"PATH\""},
             {"shot a.jpg", ".png"},
             {"shot out/a b.png", "FILE.png"},  // a name with blanks needs quotes
             {"draw maybe", "on or off"},
             {"monkey 10", "COUNT SEED"},
             {"monkey 1.5 2", "whole"},
             {"stored now", "nothing"},
             {"leave", "TRIES"},
             {"leave 0", "from 1 to 100"},
             {"leave 2.5", "from 1 to 100"},
             {"monkey 10 99999999999", "32-bit"},
             {"look now", "nothing"},
             {"player hp", "KEY=VALUE"},
             {"player =3", "KEY=VALUE"},
             {"place Prefabs/Field/Well 1", "TEMPLATE, the metres EAST and NORTH and maybe a NAME"},
             {"place \"Prefabs/Field/Well\" 1 2", "TEMPLATE, the metres EAST and NORTH and maybe a NAME"},
             {"dungeon farm 1", "a KIND"},
             {"dungeon cave_dungeon", "a SEED"},
             {"dungeon cave_dungeon 1.5", "a SEED"},
         }) {
        ParsedLine p = ParseCommand(c.line);
        EXPECT_FALSE(p.command) << c.line;
        // Looks for the fragment anywhere in the message, so the wording round it may change but
        // the named part has to stay.
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << c.line << ": " << p.error;
    }
}

}  // namespace
}  // namespace Driver
