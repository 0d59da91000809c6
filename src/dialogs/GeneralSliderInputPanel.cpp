/*
 * Lets the player pick a value on a slider and hands it to the caller's action. Init must follow
 * the opening of the panel: it sets the texts, stores the two callbacks and connects the slider.
 * Each change then renews the info text through getInfoStr_, and confirming or closing destroys
 * the panel.
 */
#include "dialogs/GeneralSliderInputPanel.h"

#include "app/config/ScreenLayers.h"
#include "dialogs/DialogParts.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Build = Engine::Build;
namespace Dialogs = Quarn::Dialogs;
namespace Ui = Engine::Ui;

void GeneralSliderInputPanel::Init(const std::string& titleStr, const std::string& infoStr,
                                   const std::string& confirmStr, std::function<std::string(float)> getInfoStr,
                                   std::function<void(float)> noticeConfirmValue) {
    if (auto* title = LabelAt("titleText")) title->SetText(titleStr);
    if (auto* info = LabelAt("infoText")) info->SetText(infoStr);
    // The button's caption is a child called "Text", hence the two-part path.
    if (auto* confirm = LabelAt("confirmButton/Text")) confirm->SetText(confirmStr);
    getInfoStr_ = std::move(getInfoStr);
    noticeConfirmValue_ = std::move(noticeConfirmValue);
    // Connected after the callbacks are stored, as the handler uses getInfoStr_. Until the slider
    // first changes, the info label keeps infoStr.
    if (Ui::Slider* slider = GetSlider())
        valueChanged_ = slider->ValueChanged.Connect([this](float value) { OnValueChanged(value); });
}

void GeneralSliderInputPanel::OnValueChanged(float value) {
    Engine::Log::Info("Value Changed {}", value);
    // Without a text callback the info label stays as Init left it.
    if (getInfoStr_)
        if (auto* info = LabelAt("infoText")) info->SetText(getInfoStr_(value));
}

void GeneralSliderInputPanel::OnConfirmButton() {
    // A panel confirmed before it was given its action reports to no one, rather than failing.
    if (noticeConfirmValue_) {
        Ui::Slider* slider = GetSlider();
        // The template's range is 0 to 1, so the action gets a fraction and has to scale it to its
        // own units. A panel without a slider reports 0.
        noticeConfirmValue_(slider ? slider->Value() : 0.0f);
    } else {
        Engine::Log::Warning("slider: confirmed without a confirm action");
    }
    // Comes after the action, because the value is read from this panel's slider.
    Engine::Object::Destroy(Owner());
}

// Closing drops the chosen value: the confirm action is not called.
void GeneralSliderInputPanel::OnCloseButton() {
    Engine::Object::Destroy(Owner());
}

Ui::Slider* GeneralSliderInputPanel::GetSlider() const {
    Engine::Object* o = Owner().FindDeep("slider");
    return o ? o->GetComponent<Ui::Slider>() : nullptr;
}

Ui::Label* GeneralSliderInputPanel::InfoText() const {
    return LabelAt("infoText");
}

Ui::Label* GeneralSliderInputPanel::LabelAt(std::string_view path) const {
    // The first name is found anywhere in the panel, the rest below it.
    std::size_t slash = path.find('/');
    // For "confirmButton/Text" the slash is at 13, which gives "confirmButton" and then "Text".
    // Without a slash, npos makes substr take the whole name and the second step is skipped.
    Engine::Object* o = Owner().FindDeep(path.substr(0, slash));
    if (o && slash != std::string_view::npos) o = o->Find(path.substr(slash + 1));
    return o ? o->GetComponent<Ui::Label>() : nullptr;
}

void GeneralSliderInputPanel::RegisterTemplate() {
    Engine::Templates::Register(PrefabPath, [](Engine::Object& root) {
        // The empty title still creates the title bar's label, which Init reaches as "titleText"
        // after the renaming below.
        Build::Window("GeneralSliderInput")
            .Title("")
            .Closable([](Engine::Object& window) {
                if (auto* panel = window.GetComponent<GeneralSliderInputPanel>()) panel->OnCloseButton();
            })
            .PanelSize(Dialogs::kPanelWidth, 0)
            .SortOrder(Quarn::Layer::kDialog)
            .Children({
                Dialogs::Message("infoText"),
                Build::Slider("slider").Range(0, 1).Value(0),
                Dialogs::ButtonRow({
                    Build::Button("confirmButton", "")
                        .PreferredWidth(420)
                        .OnClick(&GeneralSliderInputPanel::OnConfirmButton),
                }),
            })
            .After([](Engine::Object& o) {
                // The title bar's label is the panel's title.
                o.FindDeep("Title")->SetName("titleText");
                o.AddComponent<GeneralSliderInputPanel>();
            })(root);
    });
}
