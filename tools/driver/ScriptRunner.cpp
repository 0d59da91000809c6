/*
 * Plays script commands into the game and answers each with JSON. Execute parses a line and hands
 * it to Run, which turns it into pointer and key events, position changes or looks at the screen.
 * Pushed input has its effect as Advance runs frames, so the commands here push first and advance
 * after. The game is made by the first command that needs it, which lets clock and position
 * commands before it set what it starts with. Points come in and go out in picture pixels and
 * become canvas units just before they are pushed as input. Failed answers, exceptions and
 * unexpected missing names together decide the exit status.
 */
#include "tools/driver/ScriptRunner.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/app/PositionOverride.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/input/Input.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetTree.h"
#include "tools/driver/Answer.h"
#include "tools/driver/Monkey.h"
#include "tools/driver/Picture.h"
#include "tools/driver/Scenery.h"

namespace Driver {
namespace {

using Engine::Input;
using Engine::InputEvent;
using Engine::InputEventType;
using json = nlohmann::ordered_json;

// The rate that turns seconds into frames and back throughout: 2 s is 60 frames, and frame 45 of a
// wait is reported as 1.5 s.
constexpr int kFramesPerSecond = 30;
// 300 frames of game time. The error texts of Expect and ExpectMissing spell out "10 s"
// themselves, so they have to change together with this.
constexpr int kExpectFrames = 10 * kFramesPerSecond;
constexpr double kWalkingSpeed = 1.4;  // metres a second
// A finger rests this long on the glass in a tap, and a drag takes this long.
constexpr int kTapFrames = 3;
// Also the number of move events in a drag, one to a frame, so a higher value makes the drag both
// slower and finer.
constexpr int kDragFrames = 10;
// Where walking starts when no position was given: the middle of the sample map.
constexpr Engine::GeoPosition kMapMiddle{37.7664, -122.4481};

// Rounds to the nearest frame, so a very short time can come to none: 0.01 s is 0.3 of a frame and
// gives 0. A caller that needs the game to move must ask for at least 1 itself, as Monkey does.
int FramesFor(double seconds) {
    return static_cast<int>(std::llround(seconds * kFramesPerSecond));
}

// Rounded for the answer alone; the tap itself goes to the unrounded point.
json Point(glm::vec2 p) {
    return json{{"x", std::lround(p.x)}, {"y", std::lround(p.y)}};
}

}  // namespace

// The exception and missing-name counts belong to the process, not to this runner, so their
// present values are kept as a baseline and what came before is not held against this script. The
// game is not made yet: app_ stays null until EnsureStarted.
ScriptRunner::ScriptRunner(Engine::LaunchOptions launch, Engine::Game game)
    : launch_(std::move(launch)),
      game_(std::move(game)),
      firstExceptions_(Engine::App::ExceptionCount()),
      firstMissing_(Engine::MissingNames().size()) {
    // A script starts as in a new process, whatever ran before it in this one: the clock at naught, no position
    // given, no input waiting. Time is virtual from the first command, so that `clock` sets the time the game starts
    // at.
    Engine::Clock::Reset();
    Engine::Clock::SetVirtual(true);
    Engine::PositionOverride::Clear();
    Input::Reset();
}

// Stops a game still running when the owner has not called Finish; after a Finish there is nothing
// left to do.
ScriptRunner::~ScriptRunner() {
    Finish();
}

// Stop comes before the App is destroyed. With app_ null afterwards, a second call does nothing.
void ScriptRunner::Finish() {
    if (app_) app_->Stop();
    app_.reset();
}

// Gives 1 when a command failed, when an exception was counted since construction, or when a name
// was reported missing that no ExpectMissing ticked off; otherwise 0. A script whose answers were
// all fine can therefore still end with 1.
int ScriptRunner::ExitStatus() const {
    return failures_ > 0 || Engine::App::ExceptionCount() > firstExceptions_ || UnexpectedMissingCount() > 0 ? 1 : 0;
}

// Names reported since construction less those ticked off. With 5 names at the start, 8 now and 2
// ticked, 1 is unexpected. expectedMissing_ may be shorter than the list of new names, as only
// ExpectMissing lengthens it; the names beyond its end count as unexpected.
int ScriptRunner::UnexpectedMissingCount() const {
    const auto reported = Engine::MissingNames().size() - firstMissing_;
    return static_cast<int>(reported) -
           static_cast<int>(std::count(expectedMissing_.begin(), expectedMissing_.end(), true));
}

// A line that holds neither a command nor an error gives no answer at all, which is different from
// an empty one. A line that does not parse is answered and counted as a failure like a command
// that went wrong.
std::optional<std::string> ScriptRunner::Execute(std::string_view line) {
    ParsedLine parsed = ParseCommand(line);
    if (!parsed.command && parsed.error.empty()) return std::nullopt;
    std::string answer;
    if (!parsed.command) {
        answer = ErrorAnswer(parsed.error);
    } else {
        // An exception from a command ends that command only: it becomes a failed answer, and the
        // next line can still run.
        try {
            answer = Run(*parsed.command);
        } catch (const std::exception& e) {
            Engine::Log::Exception("driver", e);
            answer = ErrorAnswer(e.what());
        }
    }
    // Failure is read off the text, so parse errors, exceptions and errors from Run are counted in
    // one place. This relies on an error answer beginning with exactly these characters: "ok" as
    // the first key and no spaces.
    if (answer.starts_with("{\"ok\":false")) {
        ++failures_;
        Engine::Log::Error("driver: {} -> {}", line, answer);
    }
    return answer;
}

// Expects app_ to be null. On failure it is null again, so elsewhere a non-null app_ means a game
// that did start.
bool ScriptRunner::StartGame(std::string& error) {
    Engine::AppConfig config;
    config.launch = launch_;
    config.driven = true;
    app_ = std::make_unique<Engine::App>(config, game_);
    if (!app_->Start(error)) {
        app_.reset();
        return false;
    }
    // A new App knows nothing of an earlier draw command, so the remembered setting is handed on;
    // this is what carries it over a restart.
    app_->SetDrawEveryFrame(drawEveryFrame_);
    // One frame, as a person sees the first picture before doing anything: objects have started and cameras
    // stand where they look from.
    Advance(1);
    return true;
}

// Makes the game on first need. A failed start is remembered and not tried again: the first
// command gets the reason, later ones just hear that the game did not start. A game that has quit
// is not replaced either, so commands after that are refused, a restart among them.
bool ScriptRunner::EnsureStarted(std::string& error) {
    if (app_) {
        if (!app_->QuitRequested()) return true;
        error = "the game has quit";
        return false;
    }
    if (startFailed_) {
        error = "the game did not start";
        return false;
    }
    if (StartGame(error)) return true;
    startFailed_ = true;
    error = "the game did not start: " + error;
    return false;
}

// Runs the game until this many frames of game time have passed, or until it asks to quit, when
// fewer have. Needs app_ to be set. A Frame that returns 0 seconds is not counted, so a long load
// makes a command take longer in real time but does not use up its frames: the limits in Expect
// and Leave do not depend on how fast the machine loads.
void ScriptRunner::Advance(int frames) {
    int passed = 0;
    while (passed < frames && !app_->QuitRequested()) {
        auto begin = std::chrono::steady_clock::now();
        double seconds = app_->Frame();
        // Timed before it is known whether game time passed, so waiting frames go into the
        // statistics too.
        stats_.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        if (seconds > 0.0) {
            ++passed;
        } else {
            // Waiting on a request or a load: let it get on without spinning.
            ++waitingFrames_;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

// Takes 4 frames in all: 3 with the finger down and 1 for the game to handle its lifting. Without
// frames in between, down and up would both reach the game in the same frame.
void ScriptRunner::Tap(glm::vec2 picturePoint) {
    glm::vec2 at = PictureToCanvas(picturePoint);
    Input::Push(InputEvent::Pointer(InputEventType::PointerDown, 0, at));
    Advance(kTapFrames);
    Input::Push(InputEvent::Pointer(InputEventType::PointerUp, 0, at));
    Advance(1);
}

// The finger goes down, moves in 10 equal steps and lifts, 12 frames in all. From x 100 to x 200
// the moves are at 110, 120 and so on to 200.
void ScriptRunner::Drag(glm::vec2 from, glm::vec2 to) {
    Input::Push(InputEvent::Pointer(InputEventType::PointerDown, 0, PictureToCanvas(from)));
    Advance(1);
    // Counting from 1 to kDragFrames makes t end at exactly 1, so the last move is already at the
    // goal and the finger lifts without a jump.
    for (int i = 1; i <= kDragFrames; ++i) {
        float t = static_cast<float>(i) / kDragFrames;
        Input::Push(InputEvent::Pointer(InputEventType::PointerMove, 0, PictureToCanvas(from + (to - from) * t)));
        Advance(1);
    }
    Input::Push(InputEvent::Pointer(InputEventType::PointerUp, 0, PictureToCanvas(to)));
    Advance(1);
}

void ScriptRunner::Walk(double north, double east) {
    Engine::GeoPosition start = Engine::PositionOverride::Get().value_or(kMapMiddle);
    double metres = std::hypot(north, east);
    int frames = std::max(1, static_cast<int>(std::ceil(metres / kWalkingSpeed * kFramesPerSecond)));
    for (int i = 1; i <= frames; ++i) {
        double t = static_cast<double>(i) / frames;
        // Each step is worked out from the start and not from the step before, so rounding does
        // not add up over a long walk. The position is set before the frame that is to see it.
        Engine::PositionOverride::Set(Engine::PositionOverride::Moved(start, north * t, east * t));
        if (app_) Advance(1);
    }
}

// Taps the first of what WidgetsShowing finds: a tappable widget that merely contains the text is
// chosen before one with exactly this text that no tap reaches. If nothing tappable matches, the
// untappable widget's middle is tapped all the same, and the answer is still ok.
std::string ScriptRunner::TapText(const std::string& text) {
    auto found = WidgetsShowing(Engine::Ui::VisibleWidgets(), text);
    if (found.empty()) return ErrorAnswer(fmt::format("nothing shows \"{}\"", text));
    glm::vec2 at = CanvasToPicture(found.front().rect.Center());
    Tap(at);
    json fields = Point(at);
    fields["name"] = found.front().name;
    return OkAnswer(fields);
}

// Reads two numbers and an operator from widgets known by name, then taps the answer button whose
// text is the result. 7, "-" and 3 look for a button that reads exactly "4". An operator other
// than "-" is taken as plus.
std::string ScriptRunner::Solve() {
    const auto widgets = Engine::Ui::VisibleWidgets();
    auto shown = [&](std::string_view name) -> std::optional<std::string> {
        for (const auto& w : widgets)
            if (w.name == name) return w.text;
        return std::nullopt;
    };
    const auto left = shown("leftNumObj"), op = shown("operatorObj"), right = shown("rightNumObj");
    if (!left || !op || !right) return ErrorAnswer("no sum is on the screen");
    const int a = std::atoi(left->c_str()), b = std::atoi(right->c_str());
    const std::string result = std::to_string(*op == "-" ? a - b : a + b);
    for (const auto& w : widgets) {
        // The name has to fit as well as the text, since another tappable widget might happen to
        // show the same number.
        if (!w.tappable || w.text != result || !w.object || w.object->Name().rfind("ansNumObj", 0) != 0) continue;
        glm::vec2 at = CanvasToPicture(w.rect.Center());
        Tap(at);
        json fields = Point(at);
        fields["sum"] = fmt::format("{} {} {} = {}", *left, *op, *right, result);
        return OkAnswer(fields);
    }
    return ErrorAnswer(fmt::format("no button shows {}", result));
}

std::string ScriptRunner::TapName(const std::string& name) {
    // A widget of that name, one that a tap would reach before one that something covers; then the nearest model.
    auto widgets = Engine::Ui::VisibleWidgets();
    // Stable, so among widgets of the same name that are equally reachable the one listed first
    // still wins.
    std::stable_partition(widgets.begin(), widgets.end(), [](const auto& w) { return w.tappable; });
    for (const auto& w : widgets) {
        if (w.name != name) continue;
        glm::vec2 at = CanvasToPicture(w.rect.Center());
        Tap(at);
        return OkAnswer(Point(at));
    }
    for (const SeenObject& o : VisibleObjects()) {
        // The kind counts as a name here, so a tag or a field object's type finds the nearest such
        // model even when its own name is not known.
        if (o.name != name && o.kind != name) continue;
        Tap(o.picture);
        json fields = Point(o.picture);
        fields["name"] = o.name;
        return OkAnswer(fields);
    }
    return ErrorAnswer(fmt::format("nothing named \"{}\" is on the screen", name));
}

// Looks before it advances, so something already there is answered with 0 seconds and no game time
// spent waiting. It looks up to 301 times with 300 frames between: the check after the last frame
// counts too.
std::string ScriptRunner::Expect(const Command& c) {
    auto seen = [&] {
        if (c.kind == CommandKind::ExpectScene) return Engine::World::Get().ActiveScene().Name() == c.text;
        return !WidgetsShowing(Engine::Ui::VisibleWidgets(), c.text).empty();
    };
    for (int frame = 0; frame <= kExpectFrames; ++frame) {
        if (seen()) {
            // A scene that has just become active has not run a frame yet: its objects have not started and its
            // cameras stand where they were made. One frame lets them settle, so that what follows sees the scene as
            // a person would, however long the load took.
            if (c.kind == CommandKind::ExpectScene) Advance(1);
            return OkAnswer(json{{"seconds", static_cast<double>(frame) / kFramesPerSecond}});
        }
        if (frame < kExpectFrames) Advance(1);
    }
    if (c.kind == CommandKind::ExpectScene)
        return ErrorAnswer(
            fmt::format("scene is \"{}\", not \"{}\", after 10 s", Engine::World::Get().ActiveScene().Name(), c.text));
    return ErrorAnswer(fmt::format("nothing shows \"{}\" after 10 s", c.text));
}

// Waits for a name to be reported missing and ticks off one report of it. Ticked reports are
// passed over, so a name listed twice needs two of these commands. Names reported earlier in the
// script count as well, as the search covers the whole list since construction.
std::string ScriptRunner::ExpectMissing(const std::string& name) {
    for (int frame = 0; frame <= kExpectFrames; ++frame) {
        const std::vector<std::string>& names = Engine::MissingNames();
        // expectedMissing_ runs parallel to the names from firstMissing_ on. Growing it adds
        // unticked entries and keeps the earlier ticks, which holds as long as the list of names
        // only grows at its end.
        expectedMissing_.resize(names.size() - firstMissing_, false);
        for (std::size_t i = 0; i < expectedMissing_.size(); ++i) {
            if (expectedMissing_[i] || names[firstMissing_ + i] != name) continue;
            expectedMissing_[i] = true;
            return OkAnswer(json{{"seconds", static_cast<double>(frame) / kFramesPerSecond}});
        }
        if (frame < kExpectFrames) Advance(1);
    }
    return ErrorAnswer(fmt::format("nothing was missing as \"{}\" after 10 s", name));
}

// Coordinates are in picture pixels, so they can be given back as they stand to a tap or drag
// command.
std::string ScriptRunner::Look() {
    json widgets = json::array();
    for (const auto& w : Engine::Ui::VisibleWidgets()) {
        glm::vec2 at = CanvasToPicture(w.rect.Center());
        widgets.push_back({{"name", w.name},
                           {"text", w.text},
                           {"x", std::lround(at.x)},
                           {"y", std::lround(at.y)},
                           {"tappable", w.tappable}});
    }
    json objects = json::array();
    for (const SeenObject& o : VisibleObjects()) {
        objects.push_back({{"name", o.name},
                           {"kind", o.kind},
                           {"x", std::lround(o.picture.x)},
                           {"y", std::lround(o.picture.y)},
                           {"distance", std::round(static_cast<double>(o.distance) * 10.0) / 10.0}});
    }
    json answer{{"scene", Engine::World::Get().ActiveScene().Name()}, {"widgets", widgets}, {"objects", objects}};
    // A story dialogue on screen: the line whole (the widget shows it as far as it is written out) and the options.
    json dialogue = json::object();
    Engine::Dialogue::SayDialog* say = Engine::Dialogue::SayDialog::Active();
    if (say && say->Owner().ActiveInHierarchy() && !say->Text().empty()) {
        dialogue["talker"] = say->NameText() ? say->NameText()->GetText() : std::string();
        dialogue["say"] = say->Text();
        dialogue["waiting"] = say->IsWaitingForClick();
    }
    Engine::Dialogue::MenuDialog* menu = Engine::Dialogue::MenuDialog::Active();
    if (menu && menu->DisplayedOptionsCount() > 0) dialogue["options"] = menu->DisplayedOptions();
    // The key is left out when no one talks and no options are shown, so its presence alone tells
    // that a dialogue is up.
    if (!dialogue.empty()) answer["dialogue"] = dialogue;
    return OkAnswer(answer);
}

// Draws on the spot, because the last frames need not have been drawn when drawing every frame is
// off. No game time passes.
std::string ScriptRunner::Shot(const std::string& file) {
    app_->Draw();
    Engine::RenderTarget* picture = app_->Picture();
    if (!picture) return ErrorAnswer("there is no picture to save");
    if (!picture->SavePng(file)) return ErrorAnswer(fmt::format("cannot write {}", file));
    return OkAnswer(json{{"file", file}, {"width", picture->Width()}, {"height", picture->Height()}});
}

std::string ScriptRunner::Stats() {
    FrameStats::Summary s = stats_.Take();
    auto ms = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    return OkAnswer(json{{"frames", s.frames},
                         {"median_ms", ms(s.medianMs)},
                         {"p99_ms", ms(s.p99Ms)},
                         {"max_ms", ms(s.maxMs)},
                         {"rss_mb", std::round(ResidentMegabytes() * 10.0) / 10.0}});
}

std::string ScriptRunner::Monkey(int count, int seed) {
    // Needs the namespace: inside this method the plain name Monkey means the method. Before "::"
    // only types and namespaces are looked up, so Monkey::Action below does without.
    Driver::Monkey monkey(seed);
    int taps = 0, drags = 0, walks = 0, waits = 0;
    // The monkey may well find the game's own quit button; it never quits, it only counts the tries.
    app_->HoldQuit(true);
    // HeldQuits is read before and after, and the answer gives the difference, so tries from an
    // earlier monkey are not counted again.
    const int heldBefore = app_->HeldQuits();
    for (int i = 0; i < count && !app_->QuitRequested(); ++i) {
        Monkey::Action a = monkey.Next(Engine::Ui::VisibleWidgets());
        switch (a.kind) {
            case Monkey::Kind::Tap:
                Tap(a.from);
                ++taps;
                break;
            case Monkey::Kind::Drag:
                Drag(a.from, a.to);
                ++drags;
                break;
            case Monkey::Kind::Walk:
                Walk(a.north, a.east);
                ++walks;
                break;
            case Monkey::Kind::Wait:
                // At least one frame, so that a very short wait still lets the game move.
                Advance(std::max(1, FramesFor(a.seconds)));
                ++waits;
                break;
        }
    }
    app_->HoldQuit(false);
    if (app_->QuitRequested()) return ErrorAnswer("the game quit during the monkey's play");
    return OkAnswer(json{{"taps", taps},
                         {"drags", drags},
                         {"walks", walks},
                         {"waits", waits},
                         {"quits_refused", app_->HeldQuits() - heldBefore}});
}

namespace {

// The buttons that show a scene can be played from: the bar under the map and the fields, or the house's own way back
// to the world map (the house hides the bar).
bool ShowsMainButtons(const std::vector<Engine::Ui::VisibleWidget>& widgets) {
    // A back button elsewhere may lead out of some other screen, so it counts as a main button in
    // the house alone. Both buttons must be tappable: a bar that lies covered under a popup does
    // not count as having got out.
    const bool house = Engine::World::Get().ActiveScene().Name() == "House";
    return std::any_of(widgets.begin(), widgets.end(), [&](const auto& w) {
        return w.tappable && (w.name == "InventoryButton" || (house && w.name == "BackButton"));
    });
}

}  // namespace

std::string ScriptRunner::Leave(int tries) {
    // The fixed way out, one step a try: the first there is of a close button, a button that says "Close", back, and
    // (for what is handed over with no way to close it, such as loot) a button that says "Take", in a battle its
    // escape, in a talk a tap that goes on, and in a talk's menu its last answer (the one that declines), starting one
    // further along each try, so that a way that does nothing here does not hold the others up. Where monsters stand
    // close, an escape can lead straight into the next one's battle: after a few escapes a battle is fought out too.
    // After the tries it waits up to 15 seconds for a screen that moves on by itself.
    auto says = [](const Engine::Ui::VisibleWidget& w, std::string_view en, std::string_view ja) {
        return w.tappable && (w.text == en || w.text == ja);
    };
    constexpr int kWays = 8;
    constexpr int kEscapesBeforeFighting = 3;
    int escapes = 0;
    std::vector<std::string> steps;
    // One pass more than there are tries: the last only looks whether the try before it worked.
    // With 0 tries nothing is pressed and only the waiting below is left.
    for (int t = 0; t <= tries; ++t) {
        const auto widgets = Engine::Ui::VisibleWidgets();
        if (ShowsMainButtons(widgets))
            return OkAnswer(json{{"scene", Engine::World::Get().ActiveScene().Name()}, {"steps", steps}});
        if (t == tries) break;
        for (int k = 0; k < kWays; ++k) {
            // Try t starts at way t modulo 8 and goes round. Try 0 looks at 0 and 1 and ends at 2;
            // try 3 goes 3, 4, 5, 6, 7, 0, 1 and ends at 2.
            const int way = (t + k) % kWays;
            // The back key needs no widget, so this way can always be taken and ends the round:
            // each try does exactly one thing, and the ways after 2 get their turn only when t
            // starts beyond it.
            if (way == 2) {
                Input::Push(InputEvent::KeyEvent(InputEventType::KeyDown, Engine::Key::Escape));
                Advance(1);
                Input::Push(InputEvent::KeyEvent(InputEventType::KeyUp, Engine::Key::Escape));
                steps.emplace_back("back");
                break;
            }
            if (way == 6) {
                // Searched from the end of the list to find the last answer on show.
                auto last = std::find_if(widgets.rbegin(), widgets.rend(),
                                         [](const auto& w) { return w.tappable && w.name.starts_with("Option "); });
                if (last == widgets.rend()) continue;
                Tap(CanvasToPicture(last->rect.Center()));
                steps.emplace_back("@" + last->name);
                break;
            }
            // Fighting joins the other ways after 3 escapes and does not replace them: a try that
            // starts at way 4 still escapes first, while one that starts at 5, 6 or 7 comes to the
            // attack before it.
            if (way == 7 && escapes < kEscapesBeforeFighting) continue;
            auto it = std::find_if(widgets.begin(), widgets.end(), [&](const auto& w) {
                if (way == 7) return w.tappable && w.name == "AttackButton";
                if (way == 0) return w.tappable && w.name == "CloseButton";
                if (way == 5) return w.tappable && w.name == "ClickArea";
                if (way == 1) return says(w, "Close", "\xE9\x96\x89\xE3\x81\x98\xE3\x82\x8B");  // 閉じる
                if (way == 4) return w.tappable && w.name == "EscapeButton";
                // Only way 3 gets this far: 2 and 6 were dealt with above, and the others have
                // returned.
                return says(w, "Take", "\xE5\x8F\x97\xE3\x81\x91\xE5\x8F\x96\xE3\x82\x8B");  // 受け取る
            });
            if (it == widgets.end()) continue;
            Tap(CanvasToPicture(it->rect.Center()));
            if (way == 4) ++escapes;
            steps.emplace_back(way == 0   ? "@CloseButton"
                               : way == 1 ? "\"Close\""
                               : way == 3 ? "\"Take\""
                               : way == 5 ? "@ClickArea"
                               : way == 7 ? "@AttackButton"
                                          : "@EscapeButton");
            break;
        }
        // Half a second, 15 frames, for the screen to change before the next try looks at it.
        Advance(kFramesPerSecond / 2);
    }
    // A screen that goes on by itself is no trap: a test battle won looks for its drops a while before it leaves.
    constexpr int kSettleHalfSeconds = 30;
    // 30 rounds of 15 frames make the 15 seconds. Nothing is pressed here. Main buttons found in
    // round 5 are noted as "wait 2.5".
    for (int h = 1; h <= kSettleHalfSeconds; ++h) {
        Advance(kFramesPerSecond / 2);
        if (!ShowsMainButtons(Engine::Ui::VisibleWidgets())) continue;
        steps.push_back(fmt::format("wait {}", h / 2.0));
        return OkAnswer(json{{"scene", Engine::World::Get().ActiveScene().Name()}, {"steps", steps}});
    }
    json widgets = json::array();
    for (const auto& w : Engine::Ui::VisibleWidgets())
        if (w.tappable || !w.text.empty())
            widgets.push_back({{"name", w.name}, {"text", w.text}, {"tappable", w.tappable}});
    return ErrorAnswer(fmt::format("no way out of scene \"{}\" after {} tries ({}); on screen: {}",
                                   Engine::World::Get().ActiveScene().Name(), tries, fmt::join(steps, ", "),
                                   widgets.dump()));
}

std::string ScriptRunner::Run(const Command& c) {
    switch (c.kind) {
        // These two are handled before EnsureStarted and so do not start the game: given first in
        // a script, they set the time and place it starts with. Later on they act at once, without
        // a frame passing.
        case CommandKind::Clock:
            Engine::Clock::SetUnixTime(static_cast<std::int64_t>(c.numbers[0]));
            return OkAnswer();
        case CommandKind::Position:
            Engine::PositionOverride::Set({c.numbers[0], c.numbers[1]});
            return OkAnswer();
        default:
            break;
    }
    std::string error;
    if (!EnsureStarted(error)) return ErrorAnswer(error);

    switch (c.kind) {
        case CommandKind::Wait:
            Advance(FramesFor(c.numbers[0]));
            return OkAnswer();
        case CommandKind::Walk: {
            Walk(c.numbers[0], c.numbers[1]);
            // Holds a value even when the script gave no position, since Walk sets one at least
            // once.
            Engine::GeoPosition p = *Engine::PositionOverride::Get();
            return OkAnswer(json{{"lat", p.latitude}, {"lon", p.longitude}});
        }
        case CommandKind::TapText:
            return TapText(c.text);
        case CommandKind::TapName:
            return TapName(c.text);
        case CommandKind::TapPoint:
            Tap({static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])});
            return OkAnswer();
        case CommandKind::Drag:
            Drag({static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])},
                 {static_cast<float>(c.numbers[2]), static_cast<float>(c.numbers[3])});
            return OkAnswer();
        case CommandKind::Pinch: {
            // One event at the middle of the canvas carries the whole zoom; there are no two
            // fingers to move.
            Engine::InputEvent pinch = Engine::InputEvent::Pointer(InputEventType::Pinch, 0, Input::kCanvasSize / 2.0f);
            pinch.zoom = static_cast<float>(c.numbers[0]);
            Input::Push(pinch);
            Advance(1);
            return OkAnswer();
        }
        case CommandKind::Type:
            Input::Push(InputEvent::TextEvent(c.text));
            Advance(1);
            return OkAnswer();
        case CommandKind::Back:
            Input::Push(InputEvent::KeyEvent(InputEventType::KeyDown, Engine::Key::Escape));
            // Down and up are put in separate frames, so that the game sees the key held for one
            // frame before it is let go.
            Advance(1);
            Input::Push(InputEvent::KeyEvent(InputEventType::KeyUp, Engine::Key::Escape));
            Advance(1);
            return OkAnswer();
        case CommandKind::ExpectText:
        case CommandKind::ExpectScene:
            return Expect(c);
        case CommandKind::ExpectMissing:
            return ExpectMissing(c.text);
        case CommandKind::Look:
            return Look();
        case CommandKind::Shot:
            return Shot(c.text);
        case CommandKind::Draw:
            // Kept here as well as in the App, because a restart makes a new App.
            drawEveryFrame_ = c.on;
            app_->SetDrawEveryFrame(c.on);
            return OkAnswer();
        case CommandKind::Stats:
            return Stats();
        case CommandKind::Begin:
            return Begin();
        case CommandKind::Scene:
            return LoadScene(c.text);
        case CommandKind::Field:
            return EnterField(c.text);
        case CommandKind::Dialogue:
            return StartDialogue(c.text);
        case CommandKind::Place:
            return PlaceFieldObject(c);
        case CommandKind::Player:
            return Player(c);
        case CommandKind::World:
            return World(c);
        case CommandKind::Status:
            return SetStatus(c);
        case CommandKind::Battle:
            return SetBattle(c);
        case CommandKind::Boss:
            return PlaceBoss(c.text);
        case CommandKind::Merchant:
            return PlaceMerchant(static_cast<std::int32_t>(c.numbers[0]));
        case CommandKind::Give:
        case CommandKind::Loot:
            return Give(c);
        case CommandKind::Chest:
            return Chest(c);
        case CommandKind::Symbol:
            return Symbol(c);
        case CommandKind::Solve:
            return Solve();
        case CommandKind::Dungeon:
            return Dungeon(c);
        case CommandKind::Weather:
            return Weather(c.text);
        case CommandKind::Open:
            return Open(c.text);
        case CommandKind::Monkey:
            return Monkey(static_cast<int>(c.numbers[0]), static_cast<int>(c.numbers[1]));
        case CommandKind::Stored:
            return Stored();
        case CommandKind::Leave:
            return Leave(static_cast<int>(c.numbers[0]));
        case CommandKind::Restart:
            // The old App is stopped and destroyed first; otherwise StartGame would build the new
            // one while the old still stood. The clock and position are not reset here as they are
            // in the constructor, and the failure and missing-name counts go on too.
            app_->Stop();
            app_.reset();
            if (!StartGame(error)) {
                // With app_ null after the failed start, this keeps later commands from trying to
                // start the game anew.
                startFailed_ = true;
                return ErrorAnswer("the game did not start again: " + error);
            }
            return OkAnswer();
        default:
            return ErrorAnswer("unhandled command");
    }
}

}  // namespace Driver
