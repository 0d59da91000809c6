/*
 * Reseeds the shared generator from the Unix time once a second and shows the seed beside the
 * first value drawn from it. Start launches an endless routine that calls SeedAndDraw, logs the
 * value and fills the two labels by name.
 */
#include "devtools/RandomTest.h"

#include <fmt/format.h>

#include <string>

#include "app/config/ScreenLayers.h"
#include "app/time/UnixTime.h"
#include "devtools/DevWindow.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"

namespace Quarn::Dev {

namespace {

namespace Build = Engine::Build;

// Leaves the window as it is when the object or its label is missing.
void Show(Engine::Object& window, std::string_view name, std::string text) {
    if (Engine::Object* o = window.FindDeep(name))
        if (auto* label = o->GetComponent<Engine::Ui::Label>()) label->SetText(std::move(text));
}

Build::LabelNode Value(std::string name) {
    return Build::Label(std::move(name), "-").FontSize(56).Bold().Color("goldLight").Align(Engine::Ui::Align::Center);
}

}  // namespace

void RandomTest::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplatePath), [](Engine::Object& root) {
        DevWindow("RandomTest", "debug/random_test", Quarn::Layer::kDevScreen)
            .Children({
                DevCaption("SeedCaption", "debug/random_seed").Align(Engine::Ui::Align::Center),
                Value("SeedText"),
                DevCaption("ValueCaption", "debug/random_value").Align(Engine::Ui::Align::Center),
                Value("RandomValueText"),
            })
            .After([](Engine::Object& window) { window.AddComponent<RandomTest>(); })(root);
    });
}

float RandomTest::SeedAndDraw(std::int64_t unixTime) {
    Engine::Random& random = Engine::Random::Global();
    // The cast narrows the time to 32 bits. Equal times give equal draws, and any other user of
    // the global generator continues from the sequence restarted here.
    random.InitState(static_cast<std::int32_t>(unixTime));
    return random.Value();
}

void RandomTest::Start() {
    StartRoutine(DrawEverySecond());
}

Engine::Routine RandomTest::DrawEverySecond() {
    while (true) {
        // Read once and kept, so the seed on show is the one behind this draw even if the second
        // changes meanwhile.
        const std::int64_t now = UnixTime::Now();
        const float value = SeedAndDraw(now);
        Engine::Log::Info("{}", value);
        Show(Owner(), "SeedText", std::to_string(now));
        Show(Owner(), "RandomValueText", fmt::format("{:.6f}", value));
        co_await Engine::Seconds{1.0};
    }
}

}  // namespace Quarn::Dev
