/*
 * Runs script lines through a ScriptRunner against small games built on the spot and checks the
 * answers as well as the world behind them. ButtonGame supplies a scene with one button, to which
 * a test adds its own objects, and Fixture joins the runner to a temporary data folder and parses
 * the answers. The first command that needs the game launches it, so a test that reads the running
 * app sends such a command before. An answer tells how one line went, while ExitStatus also
 * reports failures that no answer shows.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "platform/app/PositionOverride.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/io/TempFolder.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetTree.h"
#include "tools/driver/ScriptRunner.h"

namespace Driver {
namespace {

using nlohmann::json;

// Shared with the button's click handler and set to 0 when ButtonGame is called, not when the
// scene starts, so a restart of the game keeps the count.
int rings = 0;

// A scene with one button at the bottom left that counts its taps; `extra` adds to it.
Engine::Game ButtonGame(std::function<void()> extra = {}) {
    rings = 0;
    Engine::Game game;
    game.start = [extra] {
        // extra is captured by value because the scene is built long after ButtonGame has
        // returned. It runs last, so it can find the Hud and add to it.
        Engine::World::Get().RegisterScene("Yard", [extra](Engine::Scene&) {
            Engine::Object& hud = Engine::Object::Create("Hud");
            hud.AddComponent<Engine::Ui::Canvas>();
            Engine::Build::Button("Bell", "Ring the bell")
                .Dock(Engine::Ui::Align::BottomLeft, 100)
                .OnClick([] { ++rings; })
                .Make(&hud);
            if (extra) extra();
        });
        return std::string("Yard");
    };
    return game;
}

// Where the bell's button shows, in screenshot pixels.
glm::ivec2 BellCentre(const json& look) {
    for (const json& w : look["widgets"])
        if (w["name"] == "Bell") return {w["x"].get<int>(), w["y"].get<int>()};
    // ADD_FAILURE marks the test as failed but lets it go on, hence the zero point returned after
    // it.
    ADD_FAILURE() << "no bell in " << look.dump();
    return {};
}

// The order of the members matters: folder is built before the runner that takes its path, and
// destroyed after it, so the game never outlives its data.
struct Fixture {
    TempFolder folder;
    ScriptRunner runner;

    explicit Fixture(Engine::Game game) : runner(Launch(folder), std::move(game)) {}
    static Engine::LaunchOptions Launch(const TempFolder& folder) {
        Engine::LaunchOptions launch;
        launch.dataDir = folder / "data";
        return launch;
    }
    json Do(std::string_view line) {
        // No answer at all fails the test here; the empty object then stands in, so that parsing
        // still succeeds.
        auto answer = runner.Execute(line);
        EXPECT_TRUE(answer) << line;
        return json::parse(answer.value_or("{}"));
    }
};

TEST(ScriptRunner, TheGameStartsAtTheFirstCommandBesidesClockAndPosition) {
    Fixture f(ButtonGame());
    EXPECT_EQ(f.Do("clock 1767225600"), json::parse(R"({"ok":true})"));
    EXPECT_EQ(f.Do("position 10 20")["ok"], true);
    EXPECT_EQ(Engine::App::Current(), nullptr);
    EXPECT_EQ(f.Do("wait 2")["ok"], true);
    ASSERT_NE(Engine::App::Current(), nullptr);
    // The clock was set before the launch and has since run for the 2 s of the wait: 1767225600 +
    // 2.
    EXPECT_EQ(Engine::Clock::UnixTime(), 1767225602);
    EXPECT_EQ(f.Do("expect scene Yard")["seconds"], 0.0);
    EXPECT_EQ(f.runner.ExitStatus(), 0);
}

TEST(ScriptRunner, TapsGoThroughTheInputQueueSoACoveredButtonTakesNone) {
    // Declared before the fixture because the scene's code refers to it; locals are destroyed in
    // reverse order, so the game goes first.
    Engine::Handle<Engine::Object> dialog;
    Fixture f(ButtonGame([&] {
        // A dialog that blocks what lies beneath it, hidden at first.
        dialog = Engine::Build::Window("Dialog").Title("Wait").Make();
        dialog->SetActive(false);
    }));
    glm::ivec2 bell = BellCentre(f.Do("look"));
    json tap = f.Do(R"(tap "Ring the bell")");
    EXPECT_EQ(tap["ok"], true);
    EXPECT_EQ(tap["x"], bell.x);
    EXPECT_EQ(tap["y"], bell.y);
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(f.Do(fmt::format("tap {} {}", bell.x, bell.y))["ok"], true);
    EXPECT_EQ(f.Do("tap @Bell")["ok"], true);
    // One ring each by text, by point and by name: all three forms of tap reach the same button.
    EXPECT_EQ(rings, 3);
    EXPECT_EQ(f.Do("tap 400 100")["ok"], true);
    EXPECT_EQ(f.Do(fmt::format("drag {} {} 400 100", bell.x, bell.y))["ok"], true)
        << "a press that leaves the button is no tap";
    EXPECT_EQ(rings, 3);

    dialog->SetActive(true);
    json look = f.Do("look");
    for (const json& w : look["widgets"])
        if (w["name"] == "Bell") {
            EXPECT_EQ(w["tappable"], false) << "covered by the dialog";
        }
    // The answer says that the tap was sent, not that the button took it, so a covered button
    // still gives ok and the count stays at 3.
    EXPECT_EQ(f.Do(R"(tap "Ring the bell")")["ok"], true);
    EXPECT_EQ(rings, 3) << "the dialog took the tap";

    json missing = f.Do(R"(tap "Open the gate")");
    EXPECT_EQ(missing["ok"], false);
    EXPECT_EQ(missing["error"], R"(nothing shows "Open the gate")");
    EXPECT_NE(f.runner.ExitStatus(), 0) << "a failed command fails the script";
}

TEST(ScriptRunner, TypedTextGoesToTheFocusedFieldAndBackIsEscape) {
    // Must outlive the fixture, whose handler counts into it by reference.
    int backs = 0;
    Fixture f(ButtonGame([&] {
        Engine::Build::Input("Name", "Your name")
            .Dock(Engine::Ui::Align::Top, 200)
            .Make(Engine::World::Get().Find("Hud"));
        // The world hears what the widgets leave.
        Engine::Input::AddHandler(0, [&](const Engine::InputEvent& e) {
            if (e.type == Engine::InputEventType::KeyDown && e.key == Engine::Key::Escape) ++backs;
            return false;
        });
    }));
    EXPECT_EQ(f.Do(R"(type "lost")")["ok"], true) << "nothing has the focus: the text goes nowhere";
    EXPECT_EQ(f.Do(R"(tap "Your name")")["ok"], true);
    EXPECT_EQ(f.Do(R"(type "Mira ミラ")")["ok"], true);
    // 0.0 seconds means that the text was on the screen at the first check, without any waiting.
    EXPECT_EQ(f.Do(R"(expect "Mira ミラ")")["seconds"], 0.0);
    EXPECT_EQ(f.Do(R"(expect "lost")")["ok"], false);
    f.Do(R"(tap "Ring the bell")");  // ends the editing
    EXPECT_EQ(f.Do("back")["ok"], true);
    EXPECT_EQ(backs, 1);
}

TEST(ScriptRunner, ExpectWaitsUpToTenSecondsOfGameTime) {
    // A note that shows after three seconds.
    class Reveal : public Engine::Component {
      protected:
        void Update() override {
            if (Engine::Clock::Time() >= 3.0) Owner().Find("Note")->SetActive(true);
        }
    };
    Fixture f(ButtonGame([] {
        Engine::Object& notes = Engine::Object::Create("Notes");
        notes.AddComponent<Engine::Ui::Canvas>();
        Engine::Build::Label("Note", "Ready to go").Active(false).Make(&notes);
        notes.AddComponent<Reveal>();
    }));
    // Part of the text is enough: Ready is found in "Ready to go".
    json ready = f.Do(R"(expect "Ready")");
    EXPECT_EQ(ready["ok"], true);
    // Frames last 1/30 s, so the tolerance of 0.05 s allows the note to be found one frame late
    // but not two.
    EXPECT_NEAR(ready["seconds"].get<double>(), 3.0, 0.05);
    EXPECT_EQ(f.runner.ExitStatus(), 0);

    double before = Engine::Clock::Time();
    json never = f.Do(R"(expect "Treasure")");
    EXPECT_EQ(never["ok"], false);
    // Time is read from the game's clock, not the wall clock: an expectation that fails uses up
    // its whole ten seconds of play.
    EXPECT_NEAR(Engine::Clock::Time() - before, 10.0, 0.05);
    EXPECT_EQ(f.Do("expect scene Title")["error"], R"(scene is "Yard", not "Title", after 10 s)");
}

TEST(ScriptRunner, LookShowsSceneAndWidgets) {
    Fixture f(ButtonGame());
    json look = f.Do("look");
    EXPECT_EQ(look["scene"], "Yard");
    const json* bell = nullptr;
    for (const json& w : look["widgets"])
        if (w["name"] == "Bell") bell = &w;
    // bell points into look, so look has to stay alive and unchanged while it is used.
    ASSERT_TRUE(bell) << look.dump();
    EXPECT_EQ((*bell)["text"], "Ring the bell");
    EXPECT_EQ((*bell)["tappable"], true);
    // 270 and 480 are the halves of the 540 x 960 picture; y counts downwards, so a greater y is
    // lower on the screen.
    EXPECT_LT((*bell)["x"].get<int>(), 270) << "bottom left";
    EXPECT_GT((*bell)["y"].get<int>(), 480);
    EXPECT_TRUE(look["objects"].is_array());
    // Empties the counter of the frames run so far. The second stats then sees just the one second
    // of waiting, 30 frames, and the third sees none because stats itself runs no frame.
    f.Do("stats");
    f.Do("wait 1");
    json stats = f.Do("stats");
    EXPECT_EQ(stats["frames"], 30);
    EXPECT_EQ(f.Do("stats")["frames"], 0);
}

TEST(ScriptRunner, WalkingTakesTimeAtWalkingPace) {
    Fixture f(ButtonGame());
    f.Do("position 0 0");
    // Starts the game without letting time pass, so that before is read from the clock of the
    // running game.
    f.Do("wait 0");
    double before = Engine::Clock::Time();
    json walk = f.Do("walk 14 0");
    EXPECT_NEAR(Engine::Clock::Time() - before, 10.0, 0.05) << "14 m at 1.4 m/s";
    // Metres north divided by 111195.08 give degrees of latitude, here about 0.000126. The
    // tolerance of 1e-9 degrees is roughly a tenth of a millimetre.
    EXPECT_NEAR(walk["lat"].get<double>(), 14.0 / 111195.08, 1e-9);
    EXPECT_EQ(walk["lon"], 0.0);
}

TEST(ScriptRunner, RestartStartsAgainOnTheSameDataFolder) {
    Fixture f(ButtonGame());
    f.Do(R"(tap "Ring the bell")");
    // Copied as a path, since the app it comes from is asked again after the restart.
    std::filesystem::path data = Engine::App::Current()->DataDir();
    EXPECT_EQ(f.Do("restart")["ok"], true);
    EXPECT_EQ(Engine::App::Current()->DataDir(), data);
    EXPECT_EQ(f.Do(R"(expect "Ring the bell")")["ok"], true) << "a fresh scene";
    EXPECT_EQ(f.Do("monkey 30 5")["ok"], true);
    EXPECT_EQ(f.runner.ExitStatus(), 0);
}

// The bell's scene with the bar's bag button, under a dialog that blocks it; the dialog closes through a button of
// that name, or has none when `closeName` is empty.
Engine::Game DialogOverTheBar(std::string closeName, std::string closeText = "Close") {
    return ButtonGame([closeName, closeText] {
        Engine::Object& bar = Engine::Object::Create("Bar");
        bar.AddComponent<Engine::Ui::Canvas>();
        Engine::Build::Button("InventoryButton", "Bag").Dock(Engine::Ui::Align::TopLeft, 100).Make(&bar);
        // The click handler is made before the window it closes exists. Both share this pointer,
        // which is filled once Make has returned the window; a click comes later, when it is set.
        auto dialog = std::make_shared<Engine::Object*>(nullptr);
        Engine::Build::WindowNode window = Engine::Build::Window("Dialog").Title("Wait");
        if (!closeName.empty())
            window.Child(
                Engine::Build::Button(closeName, closeText).OnClick([dialog] { (*dialog)->SetActive(false); }));
        *dialog = &window.Make();
    });
}

// Closes its object once the game's clock reaches `seconds`.
class CloseAfter : public Engine::Component {
  public:
    // With the default of 0 the object closes at its first update.
    double seconds = 0.0;

  protected:
    void Update() override {
        if (Engine::Clock::Time() >= seconds) Owner().SetActive(false);
    }
};

TEST(ScriptRunner, LeaveTakesTheFixedWayOutToTheMainButtonsOrNamesWhatHoldsTheScreen) {
    {
        Fixture f(DialogOverTheBar("CloseButton"));
        json left = f.Do("leave 3");
        EXPECT_EQ(left["ok"], true) << left.dump();
        // The steps record how each try was made: a name is written with @, a text in quotes, as
        // in the tap command.
        EXPECT_EQ(left["steps"], json::parse(R"(["@CloseButton"])"));
        // The dialog is closed by now and the bag button is free, so there is nothing to do and
        // the list stays empty.
        EXPECT_EQ(f.Do("leave 1")["steps"], json::array()) << "already at the main buttons";
    }
    {
        // The button's name gives no hint this time, so the way out is found through its text and
        // recorded in quotes.
        Fixture f(DialogOverTheBar("OkButton"));
        EXPECT_EQ(f.Do("leave 3")["steps"], json::parse(R"(["\"Close\""])")) << "a button that says Close";
    }
    // A talk goes on with a tap on its area, and a talk's menu is left by its last answer; back does neither.
    for (const char* way : {"ClickArea", "Option 2"}) {
        Fixture f(DialogOverTheBar(way, "Not yet"));
        json left = f.Do("leave 8");
        EXPECT_EQ(left["ok"], true) << left.dump();
        // Just the last step is checked, because other tries may come before the one that closes
        // the dialog.
        EXPECT_EQ(left["steps"].back(), std::string("@") + way) << left.dump();
    }
    {
        // A screen without a way out that goes on by itself after a while has not trapped the player.
        Fixture f(ButtonGame([] {
            Engine::Object& bar = Engine::Object::Create("Bar");
            bar.AddComponent<Engine::Ui::Canvas>();
            Engine::Build::Button("InventoryButton", "Bag").Dock(Engine::Ui::Align::TopLeft, 100).Make(&bar);
            Engine::Object& dialog = Engine::Build::Window("Dialog").Title("Wait").Make();
            // The window has no button, so taps cannot close it; only the clock reaching 6 s does.
            dialog.AddComponent<CloseAfter>().seconds = 6.0;
        }));
        json left = f.Do("leave 4");
        EXPECT_EQ(left["ok"], true) << left.dump();
        EXPECT_TRUE(left["steps"].back().get<std::string>().starts_with("wait ")) << left.dump();
        // Shows that leave itself let the game run until the dialog had closed.
        EXPECT_GE(Engine::Clock::Time(), 6.0);
    }
    {
        Fixture f(DialogOverTheBar(""));
        json stuck = f.Do("leave 4");
        EXPECT_EQ(stuck["ok"], false);
        const std::string error = stuck["error"];
        // The error names the number of tries used and carries the widgets on the screen as JSON,
        // so the log shows what held the player.
        EXPECT_NE(error.find("after 4 tries"), std::string::npos) << error;
        EXPECT_NE(error.find("\"text\":\"Wait\""), std::string::npos) << "the screen's widgets: " << error;
        EXPECT_NE(f.runner.ExitStatus(), 0);
    }
}

TEST(ScriptRunner, StoredChecksEveryDatabaseAndCountsTheItemsOfAllTheirStorages) {
    Fixture f(ButtonGame());
    // Launches the game, without which there is no current app to ask for the data folder.
    EXPECT_EQ(f.Do("look")["ok"], true);
    const std::filesystem::path data = Engine::App::Current()->DataDir();
    std::filesystem::create_directories(data / "field");
    auto db = [&](const char* file) { return std::string(DBHelper::DBPathPrefix) + (data / file).string(); };
    const char* table = "create table storage (id integer primary key, name text, num integer, place text)";
    DBHelper::ExeQuery(db("storage.sqlite"), table);
    DBHelper::ExeQuery(db("storage.sqlite"),
                       "insert into storage (name, num, place) values ('hp_potion', 7, "
                       "'inventory'), ('hp_potion', 3, 'house_storage'), ('ration', 0, 'x')");
    DBHelper::ExeQuery(db("field/Cave.sqlite"), table);
    DBHelper::ExeQuery(db("field/Cave.sqlite"),
                       "insert into storage (name, num, place) values ('hp_potion', 2, "
                       "'inventory'), ('lockpick', 1, 'storage:1')");
    // A database without a storage table must be opened and counted too, yet it adds no items and
    // is no error.
    DBHelper::ExeQuery(db("status.sqlite"), "create table intstatus (name text, value integer)");

    json stored = f.Do("stored");
    EXPECT_EQ(stored["ok"], true) << stored.dump();
    EXPECT_EQ(stored["databases"], 3);
    // Rows are summed by name over all places and files: 7 + 3 in storage.sqlite and 2 in
    // Cave.sqlite make 12. The ration row holds 0 and is left out.
    EXPECT_EQ(stored["items"], json::parse(R"({"hp_potion":12,"lockpick":1})")) << "an empty row counts nothing";

    // 4096 letters lack the header of an SQLite file. One such file fails the whole command, and
    // the error gives its path below the data folder.
    std::ofstream(data / "field" / "Torn.sqlite", std::ios::binary) << std::string(4096, 'x');
    json damaged = f.Do("stored");
    EXPECT_EQ(damaged["ok"], false);
    EXPECT_NE(damaged["error"].get<std::string>().find("field/Torn.sqlite"), std::string::npos) << damaged.dump();
}

TEST(ScriptRunner, AMissingResourceFailsTheScript) {
    Fixture f(ButtonGame([] { Engine::ReportMissing("term", "Greeting"); }));
    // The command itself succeeds although its launch reported the missing term; the exit status
    // alone shows it.
    EXPECT_EQ(f.Do("look")["ok"], true);
    EXPECT_NE(f.runner.ExitStatus(), 0);
}

TEST(ScriptRunner, AnExpectedMissingResourceIsExcusedOnlyForItsPathAndOnlyOnce) {
    // One row of the table: what the scene reports, what the script then expects, whether all
    // those lines succeed and how many reports are left unexcused. In the second row one of two
    // reports is excused, which leaves 1 and fails the script. In the third the second expectation
    // finds no report left, so its line fails though nothing is left over.
    struct Case {
        std::vector<const char*> reported;
        std::vector<const char*> expected;
        bool linesOk;
        int unexpected;
    } cases[] = {
        {{"Sounds/SE/foo"}, {"Sounds/SE/foo"}, true, 0},
        {{"Sounds/SE/foo", "BGM/other"}, {"Sounds/SE/foo"}, true, 1},
        {{"Sounds/SE/foo"}, {"Sounds/SE/foo", "Sounds/SE/foo"}, false, 0},
        {{"Sounds/SE/foo", "Sounds/SE/foo"}, {"Sounds/SE/foo", "Sounds/SE/foo"}, true, 0},
        {{}, {"Sounds/SE/foo"}, false, 0},
    };
    for (const Case& c : cases) {
        const auto what = ::testing::Message()
                          << c.reported.size() << " reported, " << c.expected.size() << " expected";
        // A copy for the scene's code to own, which keeps it independent of the table.
        auto reported = c.reported;
        Fixture f(ButtonGame([reported] {
            for (const char* name : reported) Engine::ReportMissing("sound", name);
        }));
        // In the loop below Do stands to the left of &&, so every line is run even after one has
        // failed; the other way round the rest would be skipped.
        bool linesOk = true;
        for (const char* name : c.expected)
            linesOk = f.Do(fmt::format("expect missing \"{}\"", name))["ok"] == true && linesOk;
        EXPECT_EQ(linesOk, c.linesOk) << what;
        EXPECT_EQ(f.runner.UnexpectedMissingCount(), c.unexpected) << what;
        // The script succeeds when both hold: no line failed and no report is left.
        EXPECT_EQ(f.runner.ExitStatus() == 0, c.linesOk && c.unexpected == 0) << what;
    }
}

// Throws at each update once the game's clock has passed 0.5 s.
class Thrower : public Engine::Component {
  protected:
    void Update() override {
        if (Engine::Clock::Time() > 0.5) throw std::runtime_error("broken on purpose");
    }
};

TEST(ScriptRunner, AnExceptionFailsTheScriptButNotTheCommands) {
    Fixture f(ButtonGame([] { Engine::Object::Create("Bad").AddComponent<Thrower>(); }));
    // Stops at 0.3 s, before the first throw. The next wait carries the clock to about 1.3 s and
    // so through it.
    EXPECT_EQ(f.Do("wait 0.3")["ok"], true);
    EXPECT_EQ(f.runner.ExitStatus(), 0);
    EXPECT_EQ(f.Do("wait 1")["ok"], true) << "the game goes on";
    EXPECT_NE(f.runner.ExitStatus(), 0);
}

// Builds the runner by hand, because Fixture launches without settings. The unknown key shows up
// not in the constructor but in the answer to the first command, and later commands fail as well.
TEST(ScriptRunner, AGameThatCannotStartFailsEveryCommand) {
    TempFolder folder;
    Engine::LaunchOptions launch;
    launch.dataDir = folder / "data";
    launch.settings = {{"no.such.key", "1"}};
    ScriptRunner runner(launch, ButtonGame());
    json first = json::parse(*runner.Execute("look"));
    EXPECT_EQ(first["ok"], false);
    EXPECT_NE(first["error"].get<std::string>().find("no.such.key"), std::string::npos);
    EXPECT_EQ(json::parse(*runner.Execute("wait 1"))["ok"], false);
    EXPECT_NE(runner.ExitStatus(), 0);
}

}  // namespace
}  // namespace Driver
