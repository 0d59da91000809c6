/*
 * Asks a yes/no question on a canvas that is hidden and shown again, not rebuilt. The template
 * wires the buttons, the text label and the back key; Init then stores the text and the two
 * actions and activates the canvas. Each answer runs its action, if there is one, and deactivates
 * the canvas.
 */
#include "dialogs/ConfirmUI.h"

#include "app/config/ScreenLayers.h"
#include "dialogs/DialogParts.h"
#include "dialogs/Toast.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace Dialogs = Quarn::Dialogs;

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

void ConfirmUI::Init(const std::string& text, Callback yfunc, Callback nfunc) {
    Owner().SetActive(true);
    text_ = text;
    yesfunc_ = std::move(yfunc);
    nofunc_ = std::move(nfunc);
    // Without a label the question is not displayed, but Text() still returns it.
    if (textObject_)
        if (auto* label = textObject_->GetComponent<Ui::Label>()) label->SetText(text_);
}

void ConfirmUI::OnYESButton() {
    if (yesfunc_) {
        yesfunc_();
    } else {
        // A missing yes action is reported in the log and, if the panel is found, as a toast; a
        // missing no action passes silently.
        Engine::Log::Warning("No Set Function");
        if (Engine::Object* panel = Engine::World::Get().Find("ToastPanel"))
            if (auto* toast = panel->GetComponent<Toast>()) toast->AddText("No Set Function");
    }
    Owner().SetActive(false);
}

void ConfirmUI::OnNoButton() {
    if (nofunc_) nofunc_();
    // Hidden and not destroyed, since the next Init activates this same object.
    Owner().SetActive(false);
}

void ConfirmUI::SetTextObject(Engine::Object* label) {
    textObject_ = Engine::Handle<Engine::Object>(label);
}

void ConfirmUI::RegisterTemplate() {
    Engine::Templates::Register(kTemplatePath, [](Engine::Object& root) {
        Build::Window("ConfirmCanvas")
            .PanelSize(Dialogs::kPanelWidth, 0)
            .SortOrder(Quarn::Layer::kDialog)
            .Children({
                Dialogs::Message("textObject"),
                Dialogs::ButtonRow({
                    Dialogs::WideButton(Build::SecondaryButton("NoButton", "").Term("dialogs/no"))
                        .OnClick(&ConfirmUI::OnNoButton),
                    Dialogs::WideButton(Build::Button("YesButton", "").Term("dialogs/yes"))
                        .OnClick(&ConfirmUI::OnYESButton),
                }),
            })
            .After([](Engine::Object& o) {
                auto& confirm = o.AddComponent<ConfirmUI>();
                // Init does not search for the label itself, so it has to be handed over here.
                confirm.SetTextObject(o.FindDeep("textObject"));
                // Back answers No.
                Engine::Handle<ConfirmUI> self(confirm);
                // The action holds a handle, which gives null once the component is gone, where a
                // plain reference would dangle.
                o.GetComponent<Ui::Canvas>()->SetBackAction([self] {
                    if (auto* c = self.Get()) c->OnNoButton();
                });
            })(root);
    });
}
