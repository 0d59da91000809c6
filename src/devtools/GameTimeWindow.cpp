/*
 * Builds the game clock window and moves the game clock by adding offsets to GameTime. The
 * template lays out the label and buttons, fills in the first text and then adds the component,
 * whose Start either removes the window or starts the routine that refreshes the label. The
 * buttons change only the offset; the routine and the buttons share no state but GameTime itself.
 */
#include "devtools/GameTimeWindow.h"

#include "app/config/ScreenLayers.h"
#include "app/time/GameTime.h"
#include "app/util/Utility.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"

namespace Quarn::Dev {

namespace {

namespace Build = Engine::Build;
using Engine::Object;

constexpr float kButtonHeight = 96.0f;

// Each button takes an equal flexible share of the row's width. The handler is a member of
// GameTimeWindow, the component that the template adds to the window at the end.
Build::ButtonNode Step(const char* name, const char* term, void (GameTimeWindow::*method)()) {
    return Build::Button(name, "").Term(term).Flexible(1, 0).PreferredHeight(kButtonHeight).OnClick(method);
}

}  // namespace

void GameTimeWindow::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplatePath), [](Object& root) {
        Build::Window("GameTimeWindow")
            .Title("")
            .PanelSize(900, 0)
            .SortOrder(Quarn::Layer::kDialog)
            .Closable([](Object& window) {
                if (auto* clock = window.GetComponent<GameTimeWindow>()) clock->OnCloseButton();
            })
            .Children({
                Build::Label("ClockText", "").PreferredHeight(160),
                Build::Row("Buttons")
                    .Spacing(16)
                    .Fit(false, true)
                    .StretchChildren(true)
                    .Children({
                        Step("BackButton", "debug/clock_back", &GameTimeWindow::OnBackButton),
                        Step("ForwardButton", "debug/clock_forward", &GameTimeWindow::OnForwardButton),
                        Step("OneDayButton", "debug/clock_day", &GameTimeWindow::OneDayButton),
                        Step("TenDayButton", "debug/clock_month", &GameTimeWindow::TenDayButton),
                    }),
            })
            .After([](Object& window) {
                // The window is built with an empty title, and its label gets the translated term
                // here.
                if (Object* title = window.FindDeep("Title"))
                    title->GetComponent<Engine::Ui::Label>()->SetTerm("debug/game_clock");
                // Filled as it opens: the clock's routine first runs a frame later, and the window would open blank.
                if (Object* text = window.FindDeep("ClockText"))
                    text->GetComponent<Engine::Ui::Label>()->SetText(ClockText());
                window.AddComponent<GameTimeWindow>();
            })(root);
    });
}

std::string GameTimeWindow::ClockText() {
    return GameTime::GetLocalTimeStr() + "\n" +
           Utility::Translate("time/" + std::string(Engine::EnumName(GameTime::GetTimePeriod())), true);
}

void GameTimeWindow::Start() {
    // The template itself does not check where the game runs, so the window removes itself here.
    // Returning at once keeps the clock routine from being started on an object that is going
    // away.
    if (!Utility::IsRunOnEditor()) {
        Object::Destroy(Owner());
        return;
    }
    StartRoutine(ShowClock());
}

Engine::Routine GameTimeWindow::ShowClock() {
    while (true) {
        // Looked up on each pass; a missing label skips that refresh and the loop goes on.
        if (Object* text = Owner().FindDeep("ClockText"))
            if (auto* label = text->GetComponent<Engine::Ui::Label>()) label->SetText(ClockText());
        // A button press does not redraw the text, so a moved clock can take up to about a second
        // to show.
        co_await Engine::Seconds{1.0};
    }
}

void GameTimeWindow::OnForwardButton() {
    // 360 seconds is six minutes; a press of Back adds -360 and cancels one press of Forward.
    GameTime::AddOffsetSec(kStepSec);
}

void GameTimeWindow::OnBackButton() {
    GameTime::AddOffsetSec(-kStepSec);
}

void GameTimeWindow::OneDayButton() {
    GameTime::AddOffsetSec(GameTime::OneDaySec);
}

void GameTimeWindow::TenDayButton() {
    GameTime::AddOffsetSec(kTenDayButtonDays * GameTime::OneDaySec);
}

void GameTimeWindow::OnCloseButton() {
    Object::Destroy(Owner());
}

}  // namespace Quarn::Dev
