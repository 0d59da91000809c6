/*
 * Shows a notice whose single button closes it and may first restart some music. Awake finds the
 * button and the text, OnEnable gives the button its close action, and SetButtonEvent rebuilds the
 * button's listeners when music is wanted. The parts are held through handles that are tested
 * before use, so a notice without them ignores these calls.
 */
#include "dialogs/ModalNotifyUI.h"

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/ContextBGM.h"
#include "app/sound/ISpeaker.h"
#include "dialogs/DialogParts.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"

namespace Build = Engine::Build;
namespace Dialogs = Quarn::Dialogs;
namespace Ui = Engine::Ui;

void ModalNotifyUI::Awake() {
    // Only empty handles are filled, so parts given through SetParts before this point stay.
    if (!checkButton_) checkButton_ = Engine::Handle<Engine::Object>(Owner().FindDeep("checkButton"));
    if (!modalText_) modalText_ = Engine::Handle<Engine::Object>(Owner().FindDeep("modalText"));
}

void ModalNotifyUI::OnEnable() {
    AddClose();
}

void ModalNotifyUI::SetButtonEvent(btnEvent e) {
    Ui::Button* button = CheckButton();
    if (!button) return;
    // This also drops the close action that OnEnable added, which is why AddClose runs again at
    // the end.
    button->Clicked.RemoveAll();
    switch (e) {
        case btnEvent::play_area_bgm:
            // The music of the world-map area the player stands in.
            button->Clicked.Add([] {
                // The player and the area are looked up on the click, so the music fits where the
                // player stands then, not where the notice was opened.
                if (PlayerManager* player = Locator::GetPlayerManager())
                    Locator::GetSpeaker().PlayAreaBGM(player->LastArea());
            });
            break;
        case btnEvent::play_pre_bgm:
            button->Clicked.Add([] { Locator::GetSpeaker().PlayPreBGM(0); });
            break;
        case btnEvent::play_context_bgm:
            button->Clicked.Add([] { ContextBGM::Play(); });
            break;
        // No music: the button is left with just the close action added below.
        case btnEvent::none:
            break;
    }
    AddClose();
}

void ModalNotifyUI::AddClose() {
    if (Ui::Button* button = CheckButton()) {
        Engine::Handle<Engine::Object> canvas(Owner());
        // Captures a handle rather than this component, and tests it on the click, so a canvas
        // that has already gone is left alone.
        button->Clicked.Add([canvas] {
            if (canvas) Engine::Object::Destroy(*canvas);
        });
    }
}

// Only swaps the handles. A new button has no close action until OnEnable or SetButtonEvent runs.
void ModalNotifyUI::SetParts(Engine::Object* checkButton, Engine::Object* modalText) {
    checkButton_ = Engine::Handle<Engine::Object>(checkButton);
    modalText_ = Engine::Handle<Engine::Object>(modalText);
}

Ui::Button* ModalNotifyUI::CheckButton() const {
    return checkButton_ ? checkButton_->GetComponent<Ui::Button>() : nullptr;
}

Ui::Label* ModalNotifyUI::ModalText() const {
    return modalText_ ? modalText_->GetComponent<Ui::Label>() : nullptr;
}

void ModalNotifyUI::RegisterTemplate() {
    Engine::Templates::Register(kTemplatePath, [](Engine::Object& root) {
        Build::Window("ModalNotifyCanvas")
            .PanelSize(Dialogs::kPanelWidth, 0)
            .SortOrder(Quarn::Layer::kDialog)
            .Children({
                Dialogs::Message("modalText"),
                Dialogs::ButtonRow({
                    Build::Button("checkButton", "").Term("dialogs/ok").PreferredWidth(420),
                }),
            })
            .After([](Engine::Object& o) { o.AddComponent<ModalNotifyUI>(); })(root);
    });
}
