/*
 * Drives a one-button game through Driver::Session, one text command at a time, and checks the
 * JSON answers and the exit status. Fixture::Do sends a line and parses the answer; the tests then
 * compare it with the engine's global world, clock and app. That state exists only once a command
 * has started the game, so a test must send such a command before it looks at the scene. Time is
 * game time and passes only through commands, which lets the tests expect near-exact seconds and
 * frame counts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/Inspection.h"
#include "platform/app/PositionOverride.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/io/TempFolder.h"
#include "start/TestButton.h"
#include "tools/driver/Session.h"

namespace Driver {
namespace {

using nlohmann::json;

// A scene with one button; `extra` adds to it.
Engine::Game ButtonGame(std::function<void()> extra = {}) {
    Engine::Game game;
    // Both lambdas hold `extra` by value, so the scene can be built again after a restart, when
    // this function has long returned.
    game.start = [extra] {
        Engine::World::Get().RegisterScene("Yard", [extra](Engine::Scene&) {
            Engine::Object::Create("Bell").AddComponent<Hollowmere::TestButton>("Ring the bell",
                                                                                Engine::Rect{100, 100, 400, 200});
            if (extra) extra();
        });
        return std::string("Yard");
    };
    return game;
}

// `folder` stands before `session` because members are built in that order and destroyed in
// reverse: the path exists when Launch reads it, and the folder outlives the session that keeps
// its data there.
struct Fixture {
    TempFolder folder;
    Session session;

    explicit Fixture(Engine::Game game) : session(Launch(folder), std::move(game)) {}
    static Engine::LaunchOptions Launch(const TempFolder& folder) {
        Engine::LaunchOptions launch;
        launch.dataDir = folder / "data";
        return launch;
    }
    // A command that fails still answers, with "ok" false, so the check here catches only a line
    // that gets no answer at all. The "{}" then lets the test go on instead of throwing.
    json Do(std::string_view line) {
        auto answer = session.Execute(line);
        EXPECT_TRUE(answer) << line;
        return json::parse(answer.value_or("{}"));
    }
};

// Looks the button up at each call, as a restart builds a new one and an old pointer would dangle.
// The scene must be up by then.
Hollowmere::TestButton* Bell() {
    return Engine::World::Get().Find("Bell")->GetComponent<Hollowmere::TestButton>();
}

TEST(Session, TheGameStartsAtTheFirstCommandBesidesClockAndPosition) {
    Fixture f(ButtonGame());
    EXPECT_EQ(f.Do("clock 1767225600"), json::parse(R"({"ok":true})"));
    EXPECT_EQ(f.Do("position 10 20")["ok"], true);
    EXPECT_EQ(Engine::App::Current(), nullptr);
    EXPECT_EQ(f.Do("wait 2")["ok"], true);
    ASSERT_NE(Engine::App::Current(), nullptr);
    // The clock set before the start is kept by it, and `wait 2` adds two whole seconds:
    // 1767225600 + 2.
    EXPECT_EQ(Engine::Clock::UnixTime(), 1767225602);
    // A condition that already holds is answered at once, without waiting.
    EXPECT_EQ(f.Do("expect scene Yard")["seconds"], 0.0);
    EXPECT_EQ(f.session.ExitStatus(), 0);
}

TEST(Session, TapsGoThroughTheInputQueueSoACoveredButtonTakesNone) {
    bool covered = false;
    Fixture f(ButtonGame([&] {
        // A dialog above the button takes every pointer event while it shows.
        Engine::Input::AddHandler(
            500, [&](const Engine::InputEvent& e) { return covered && e.type != Engine::InputEventType::Text; });
    }));
    json tap = f.Do(R"(tap "Ring the bell")");
    EXPECT_EQ(tap["ok"], true);
    EXPECT_EQ(tap["x"], 150);  // the centre of the button, in screenshot pixels
    EXPECT_EQ(tap["y"], 860);
    EXPECT_EQ(Bell()->Presses(), 1);
    EXPECT_EQ(f.Do("tap 150 860")["ok"], true);
    // The button is reached by its text, by pixels and by object name; each way adds one press,
    // which makes three.
    EXPECT_EQ(f.Do("tap @Bell")["ok"], true);
    EXPECT_EQ(Bell()->Presses(), 3);
    // A tap on an empty place is still "ok": the answer tells that the tap was sent, not that
    // something took it.
    EXPECT_EQ(f.Do("tap 400 100")["ok"], true);
    EXPECT_EQ(f.Do("drag 150 860 400 100")["ok"], true) << "a press that leaves the button is no press";
    EXPECT_EQ(Bell()->Presses(), 3);

    // The handler reads this local through its reference, so the cover goes up here without a new
    // scene.
    covered = true;
    // The button's text has changed with its presses, and the tap finds it by the new one. The
    // answer is "ok" although the handler swallows the events, so only the press count shows the
    // cover.
    EXPECT_EQ(f.Do(R"(tap "Rung 3 times")")["ok"], true);
    EXPECT_EQ(Bell()->Presses(), 3);

    json missing = f.Do(R"(tap "Open the gate")");
    EXPECT_EQ(missing["ok"], false);
    EXPECT_EQ(missing["error"], R"(nothing shows "Open the gate")");
    EXPECT_NE(f.session.ExitStatus(), 0) << "a failed command fails the script";
}

TEST(Session, ExpectWaitsUpToTenSecondsOfGameTime) {
    Fixture f(ButtonGame([] {
        Engine::Inspection::AddWidgetSource([](std::vector<Engine::VisibleWidget>& out) {
            // The text appears from 3.0 s of game time on, and `expect` finds it by a part of it,
            // "Ready".
            if (Engine::Clock::Time() >= 3.0) out.push_back({"Note", "Ready to go", {0, 0, 10, 10}, false});
        });
    }));
    json ready = f.Do(R"(expect "Ready")");
    EXPECT_EQ(ready["ok"], true);
    // The margin leaves room for the frame on which the text is first seen, which is 1/30 s long.
    EXPECT_NEAR(ready["seconds"].get<double>(), 3.0, 0.05);
    EXPECT_EQ(f.session.ExitStatus(), 0);

    double before = Engine::Clock::Time();
    json never = f.Do(R"(expect "Treasure")");
    EXPECT_EQ(never["ok"], false);
    EXPECT_NEAR(Engine::Clock::Time() - before, 10.0, 0.05);
    EXPECT_EQ(f.Do("expect scene Title")["error"], R"(scene is "Yard", not "Title", after 10 s)");
}

TEST(Session, LookShowsSceneAndWidgets) {
    Fixture f(ButtonGame());
    json look = f.Do("look");
    EXPECT_EQ(look["scene"], "Yard");
    EXPECT_EQ(look["widgets"],
              json::parse(R"([{"name":"Bell","text":"Ring the bell","x":150,"y":860,"tappable":true}])"));
    EXPECT_TRUE(look["objects"].is_array());
    f.Do("wait 1");
    json stats = f.Do("stats");
    EXPECT_EQ(stats["frames"], 30);
    // Reading the counters starts them anew: one second gave 30 frames, and none has run since.
    EXPECT_EQ(f.Do("stats")["frames"], 0);
}

TEST(Session, WalkingTakesTimeAtWalkingPace) {
    Fixture f(ButtonGame());
    f.Do("position 0 0");
    // Setting a position does not start the game, so this does, without letting time pass before
    // the walk is measured.
    f.Do("wait 0");
    double before = Engine::Clock::Time();
    json walk = f.Do("walk 14 0");
    EXPECT_NEAR(Engine::Clock::Time() - before, 10.0, 0.05) << "14 m at 1.4 m/s";
    // The first number of `walk` is metres north: 14 / 111195.08 is about 0.000126 degrees of
    // latitude, and the longitude stays.
    EXPECT_NEAR(walk["lat"].get<double>(), 14.0 / 111195.08, 1e-9);
    EXPECT_EQ(walk["lon"], 0.0);
}

TEST(Session, RestartStartsAgainOnTheSameDataFolder) {
    Fixture f(ButtonGame());
    f.Do(R"(tap "Ring the bell")");
    std::filesystem::path data = Engine::App::Current()->DataDir();
    EXPECT_EQ(f.Do("restart")["ok"], true);
    EXPECT_EQ(Engine::App::Current()->DataDir(), data);
    EXPECT_EQ(Bell()->Presses(), 0) << "a fresh scene";
    EXPECT_EQ(f.Do("monkey 30 5")["ok"], true);
    EXPECT_EQ(f.session.ExitStatus(), 0);
}

TEST(Session, MissingResourcesAndExceptionsFailTheScript) {
    // The report is made while the scene is built. The command itself succeeds, so a script has to
    // look at the exit status as well as at the answers.
    Fixture f(ButtonGame([] { Engine::ReportMissing("term", "Greeting"); }));
    EXPECT_EQ(f.Do("look")["ok"], true);
    EXPECT_NE(f.session.ExitStatus(), 0);
}

TEST(Session, AGameThatCannotStartFailsEveryCommand) {
    TempFolder folder;
    Engine::LaunchOptions launch;
    launch.dataDir = folder / "data";
    // A setting nobody declared stops the start. Building the Session does not throw; the error
    // comes with the first command's answer and names the key.
    launch.settings = {{"no.such.key", "1"}};
    Session session(launch, ButtonGame());
    json first = json::parse(*session.Execute("look"));
    EXPECT_EQ(first["ok"], false);
    EXPECT_NE(first["error"].get<std::string>().find("no.such.key"), std::string::npos);
    EXPECT_EQ(json::parse(*session.Execute("wait 1"))["ok"], false);
    EXPECT_NE(session.ExitStatus(), 0);
}

}  // namespace
}  // namespace Driver
