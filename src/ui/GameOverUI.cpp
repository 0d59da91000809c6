/*
 * Builds the window shown after a lost battle and runs it from the darkening to the choice. The
 * template makes the canvas and hands its parts to the component as handles; the caller then sets
 * the texts and adds options, which wait inactive in _hideObjects. Start fades the screen, and the
 * end of that fade, or a timer should it not come, shows the options. The first tap runs its
 * action, destroys the window and asks for the music of the place. Options have to be added before
 * the fade ends, because the waiting list is shown and emptied at that moment.
 */
#include "ui/GameOverUI.h"

#include <stdexcept>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/ContextBGM.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

namespace Quarn::UI {
namespace {

// Over every window and the battle, under the toasts.
constexpr glm::vec4 kBloodRed = Ui::Rgb(0xC8463A);

// Every option looks like the template's: a wide themed button, tall enough for a thumb.
Build::ButtonNode OptionButton() {
    // The template's child and the buttons of GenButton both come from here, so a change of looks
    // reaches both. The text stays empty until GenButton fills it.
    return Build::Button("OptionButton", "").PreferredHeight(132);
}

// A part that was not found gives an empty handle, which tests false, so the methods below can
// simply skip it.
Engine::Handle<Object> Held(Object* o) {
    return o ? Engine::Handle<Object>(*o) : Engine::Handle<Object>();
}

}  // namespace

void GameOverUI::RegisterTemplate() {
    Engine::Templates::Register(kTemplatePath, [](Object& root) {
        const Ui::Theme& theme = Ui::Theme::Get();
        Build::Empty("GameOverCanvas")
            .With([](Object& o) {
                auto& canvas = o.AddComponent<Ui::Canvas>();
                canvas.SetSortOrder(Quarn::Layer::kGameOver);
                canvas.SetBlocksBelow(true);
            })
            .Children({
                Build::Image("Blackout").Color(glm::vec4(0, 0, 0, 0)).Stretch(),
                Build::Column("Words")
                    .Anchors({0, 0.5f}, {1, 0.5f})
                    .Pivot({0.5f, 0})
                    .Position(0, 120)
                    .Padding(Ui::Padding{80, 80, 0, 0})
                    .Spacing(36)
                    .Align(Ui::Align::Center)
                    .StretchChildren()
                    .Opacity(0)
                    .Children({
                        Build::Label("Title", "")
                            .Term("Battle/game_over_title")
                            .Rich(true)
                            .Bold()
                            .FontSize(128)
                            .Color(kBloodRed)
                            .Align(Ui::Align::Center),
                        Build::Image("Rule").Color("goldDark").Preferred(520, 4),
                        Build::Label("SubTitle", "")
                            .Rich(true)
                            .FontSize(48)
                            .Color("parchment")
                            .Align(Ui::Align::Center)
                            .Wrap(true),
                    }),
                Build::Column("Options")
                    .Anchors({0.5f, 0.5f}, {0.5f, 0.5f})
                    .Pivot({0.5f, 1})
                    .Position(0, -40)
                    .Size(720, 0)
                    .Spacing(theme.spacing * 1.5f)
                    .StretchChildren()
                    .Children({
                        OptionButton().Active(false),
                    }),
            })
            .After([](Object& o) {
                // The parts are looked up by the names given above; renaming one there without
                // changing it here leaves its handle empty.
                auto& ui = o.AddComponent<GameOverUI>();
                ui.blackout = Held(o.FindDeep("Blackout"));
                ui.optionButtonTemplate = Held(o.FindDeep("OptionButton"));
                ui.optionButtonContentParent = Held(o.FindDeep("Options"));
                if (Object* t = o.FindDeep("Title")) ui.title = Engine::Handle<Ui::Label>(t->GetComponent<Ui::Label>());
                if (Object* s = o.FindDeep("SubTitle"))
                    ui.subTitle = Engine::Handle<Ui::Label>(s->GetComponent<Ui::Label>());
            })(root);
    });
}

GameOverUI* GameOverUI::CreateUI(Object* parent) {
    Object* made = Engine::Templates::Instantiate(kTemplatePath, parent);
    return made ? made->GetComponent<GameOverUI>() : nullptr;
}

// The whole sentence is chosen per language because the name stands in the middle in Japanese and
// at the end in English. The name must come in already translated.
std::string GameOverUI::GenTranslatedBattleSubtitle(const std::string& translatedEnemyName) {
    if (Utility::IsJapaneseMode()) return "あなたは" + translatedEnemyName + "に敗北した";
    return "You have been defeated by " + translatedEnemyName;
}

void GameOverUI::SetTitle(const std::string& s) {
    if (title) title->SetText(s);
}

void GameOverUI::SetSubtitle(const std::string& s) {
    if (subTitle) subTitle->SetText(s);
}

void GameOverUI::Start() {
    Locator::GetSpeaker().PlayBGM(SpeakerPaths::pathGameOverBGM1, false, true, 0.05f);
    // The tween may finish after the window has been destroyed, so it holds a handle and looks the
    // window up again instead of capturing this.
    Engine::Handle<GameOverUI> self(this);
    auto done = [self] {
        if (GameOverUI* ui = self.Get()) ui->OnCompleteBlackout();
    };
    // With nothing to darken there is no fade to wait for, so the options show at once.
    if (!blackout) {
        done();
        return;
    }
    Engine::Tweens::Fade(*blackout, kBlackoutAlpha, kBlackoutSeconds).SetEase(Engine::Ease::OutQuad).OnComplete(done);
    StartRoutine(ShowOptionsAnyway());
    // The words start at 0.4 * 1.8 = 0.72 seconds and take 0.9, so they are fully visible at 1.62,
    // just before the blackout ends at 1.8 and the options appear.
    if (Object* words = Owner().FindDeep("Words"))
        Engine::Tweens::Float(words, 0, 1, kBlackoutSeconds * 0.5f, [h = Held(words)](float a) {
            if (h) Ui::Widget::Of(*h).SetOpacity(a);
        }).SetDelay(kBlackoutSeconds * 0.4f);
}

Engine::Routine GameOverUI::ShowOptionsAnyway() {
    // Should the blackout's animation be cut short, its end never comes: the options show a moment later anyway.
    co_await Engine::Seconds(kBlackoutSeconds + 1.0);
    // By now 2.8 seconds have passed. After a normal fade the flag is already set and nothing is
    // left to do.
    if (!blackoutCompleted_) OnCompleteBlackout();
}

// Makes a new button under the options column and leaves it inactive for ShowHiddenObjects. The
// template handle is tested but not copied from, since OptionButton builds the same look.
void GameOverUI::GenButton(const std::string& txt, std::function<void()> action) {
    if (!optionButtonTemplate || !optionButtonContentParent) return;
    Object& copy = OptionButton().Make(optionButtonContentParent.Get());
    copy.SetActive(true);
    if (auto* button = copy.GetComponent<Ui::Button>()) {
        button->Clicked.RemoveAll();
        Engine::Handle<GameOverUI> self(this);
        button->Clicked.Add([self, action = std::move(action)] {
            if (GameOverUI* ui = self.Get()) ui->Choose(action);
        });
    }
    // The loop stops after the first label, which takes the option's text.
    for (auto* label : copy.GetComponentsInChildren<Ui::Label>(true)) {
        label->SetRichText(true);
        label->SetText(txt);
        break;
    }
    copy.SetActive(false);
    _hideObjects.emplace_back(copy);
}

void GameOverUI::Choose(const std::function<void()>& action) {
    // A second tap before the window has gone does nothing.
    if (chosen_) return;
    // Set before the action runs, so that a tap arriving while the action is still at work is
    // refused too.
    chosen_ = true;
    // An action that fails still closes the window, so that the player is never left before dead buttons.
    try {
        if (action) action();
    } catch (const std::exception& e) {
        Engine::Log::Error("a game-over option failed: {}", e.what());
    }
    // The window goes before the music is asked for, so a failure there cannot keep it on screen.
    Object::Destroy(Owner());
    try {
        ContextBGM::Play();
    } catch (const std::exception& e) {
        Engine::Log::Warning("no music for this place after the game over: {}", e.what());
    }
}

void GameOverUI::OnCompleteBlackout() {
    blackoutCompleted_ = true;
    ShowHiddenObjects();
}

// Emptying the list makes a second call harmless, and the handle test skips buttons destroyed in
// the meantime.
void GameOverUI::ShowHiddenObjects() {
    for (auto& hidden : _hideObjects)
        if (hidden) hidden->SetActive(true);
    _hideObjects.clear();
}

}  // namespace Quarn::UI
