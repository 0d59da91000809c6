/*
 * Shows the game clock's Unix time on one large label. The template builds the window and adds the
 * component, and enabling the component starts a routine that writes the label and waits, over and
 * over.
 */
#include "devtools/DevUnixTimeUI.h"

#include <string>

#include "app/config/ScreenLayers.h"
#include "app/time/UnixTime.h"
#include "devtools/DevWindow.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"

namespace Quarn::Dev {

namespace Build = Engine::Build;

void DevUnixTimeUI::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplatePath), [](Engine::Object& root) {
        DevWindow("DevUnixTimeUI", "debug/unix_time", Quarn::Layer::kDevScreen)
            .Children({
                DevCaption("UnixTimeCaption", "debug/unix_time_caption").Align(Engine::Ui::Align::Center),
                Build::Label("UnixTimeText", "")
                    .FontSize(72)
                    .Bold()
                    .Color("goldLight")
                    .Align(Engine::Ui::Align::Center)
                    .PreferredHeight(120),
            })
            .After([](Engine::Object& window) { window.AddComponent<DevUnixTimeUI>(); })(root);
    });
}

// Begins a routine at each enabling, not just at the first start.
void DevUnixTimeUI::OnEnable() {
    StartRoutine(ShowTime());
}

Engine::Routine DevUnixTimeUI::ShowTime() {
    while (true) {
        // The label is written before the first wait, so the time shows without a second's delay.
        // It is looked up anew each pass, and a missing one is skipped.
        if (Engine::Object* text = Owner().FindDeep("UnixTimeText"))
            if (auto* label = text->GetComponent<Engine::Ui::Label>()) label->SetText(std::to_string(UnixTime::Now()));
        // The wait hands control back to the engine; without it the loop would never return.
        co_await Engine::Seconds{1.0};
    }
}

}  // namespace Quarn::Dev
