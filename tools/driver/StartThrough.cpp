#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/WidgetTree.h"
#include "tools/driver/Answer.h"
#include "tools/driver/Picture.h"
#include "tools/driver/ScriptRunner.h"

// The driver's commands that take the game to a situation: the start tapped through as a person would, and a
// scene loaded directly.
namespace Driver {
namespace {

using json = nlohmann::ordered_json;

constexpr int kFramesPerSecond = 30;
// The start may wait for the server's answers and the content check; a person would give up after a minute.
constexpr double kBeginSeconds = 60;
constexpr const char* kNickname = "Traveller";
constexpr std::string_view kWorldMap = "Main";
// On the map, how long to watch for guide pages at most, and how long none may show before the start is done.
constexpr int kSettleFrames = 20 * kFramesPerSecond;
constexpr int kQuietFrames = 3 * kFramesPerSecond / 2;

// The close button of an open help page.
std::optional<Engine::Ui::VisibleWidget> HelpClose(const std::vector<Engine::Ui::VisibleWidget>& widgets) {
    for (const auto& w : widgets) {
        if (!w.tappable || w.name != "CloseButton") continue;
        for (const Engine::Object* o = w.object; o; o = o->Parent())
            if (o->Name() == "PopUPWebViewCanvas") return w;
    }
    return std::nullopt;
}

// A widget of that name that a tap would reach.
std::optional<Engine::Ui::VisibleWidget> Tappable(const std::vector<Engine::Ui::VisibleWidget>& widgets,
                                                  std::string_view name) {
    for (const auto& w : widgets)
        if (w.tappable && w.name == name) return w;
    return std::nullopt;
}

}  // namespace

bool ScriptRunner::WaitForScene(std::string_view name, double seconds) {
    for (int frame = 0; frame <= static_cast<int>(seconds * kFramesPerSecond); ++frame) {
        if (Engine::World::Get().ActiveScene().Name() == name) return true;
        Advance(1);
    }
    return false;
}

std::string ScriptRunner::Begin() {
    std::string error;
    if (!EnsureStarted(error)) return ErrorAnswer(error);
    json steps = json::array();
    auto tap = [&](const Engine::Ui::VisibleWidget& w) {
        Tap(CanvasToPicture(w.rect.Center()));
        steps.push_back(w.name);
    };
    const int limit = static_cast<int>(kBeginSeconds * kFramesPerSecond);
    for (int frame = 0; frame <= limit && !app_->QuitRequested(); ++frame) {
        if (Engine::World::Get().ActiveScene().Name() == kWorldMap) {
            // The first visit opens its guide pages one after another: close them as a person would, until none
            // has shown for a while.
            int quiet = 0;
            for (int settle = 0; settle < kSettleFrames && quiet < kQuietFrames && !app_->QuitRequested(); ++settle) {
                if (auto close = HelpClose(Engine::Ui::VisibleWidgets())) {
                    tap(*close);
                    quiet = 0;
                } else {
                    Advance(1);
                    ++quiet;
                }
            }
            return OkAnswer(json{{"seconds", static_cast<double>(frame) / kFramesPerSecond}, {"taps", steps}});
        }
        auto widgets = Engine::Ui::VisibleWidgets();
        if (auto english = Tappable(widgets, "English"), ok = Tappable(widgets, "LanguageOK"); english && ok) {
            tap(*english);
            tap(*ok);
        } else if (auto field = Tappable(widgets, "NicknameInput")) {
            tap(*field);
            // Whatever a name that was refused left in the field goes first, key by key.
            for (std::size_t i = 0; i < field->text.size(); ++i) {
                Engine::Input::Push(
                    Engine::InputEvent::KeyEvent(Engine::InputEventType::KeyDown, Engine::Key::Backspace));
                Engine::Input::Push(
                    Engine::InputEvent::KeyEvent(Engine::InputEventType::KeyUp, Engine::Key::Backspace));
                Advance(1);
            }
            Engine::Input::Push(Engine::InputEvent::TextEvent(kNickname));
            Advance(1);
            if (auto confirm = Tappable(Engine::Ui::VisibleWidgets(), "OK")) tap(*confirm);
        } else if (auto close = HelpClose(widgets)) {
            tap(*close);
        } else if (auto start = Tappable(widgets, "StartButton")) {
            tap(*start);
        } else {
            Advance(1);
        }
    }
    if (app_->QuitRequested()) return ErrorAnswer("the game quit during the start");
    return ErrorAnswer(fmt::format("the start did not reach \"{}\" within {} s; the scene is \"{}\"", kWorldMap,
                                   kBeginSeconds, Engine::World::Get().ActiveScene().Name()));
}

std::string ScriptRunner::LoadScene(const std::string& name) {
    if (!Engine::World::Get().HasScene(name)) return ErrorAnswer(fmt::format("the game has no scene \"{}\"", name));
    Engine::World::Get().LoadScene(name);
    if (!WaitForScene(name, 10)) return ErrorAnswer(fmt::format("the scene \"{}\" did not load in 10 s", name));
    return OkAnswer(json{{"scene", name}});
}

}  // namespace Driver
