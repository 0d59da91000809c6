/*
 * Shows a window in which the player types a nickname, tests it and stores it. Start fills the
 * field with the stored name and decides whether the close button is there; OnOK either refuses
 * the text with a toast or saves it and destroys the window. The template gives the objects the
 * names by which both find them.
 */
#include "windows/notebook/NicknameUI.h"

#include "app/cipher/DeviceFiles.h"
#include "app/config/ScreenLayers.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/GeneralTextInputUI.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/InputField.h"

namespace {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

// Null when the object or its input component is missing; both callers test for that.
Ui::InputField* Field(Engine::Object& window) {
    Engine::Object* o = window.FindDeep("NicknameInput");
    return o ? o->GetComponent<Ui::InputField>() : nullptr;
}

}  // namespace

// A nickname follows the rule of every name the player types, and holds no control character either: the server's
// pages show it on a line of its own.
bool NicknameUI::HasSymbol(std::string_view text) {
    // The cast matters where char is signed: the UTF-8 byte 0xE3 would read as -29, below 0x20,
    // and a name in Japanese letters would be refused.
    for (char ch : text)
        if (static_cast<unsigned char>(ch) < 0x20) return true;
    return Quarn::UI::GeneralTextInputUI::ContainsSymbol(text);
}

void NicknameUI::Start() {
    auto nickname = Utility::GetNickname();
    if (nickname)
        if (auto* field = Field(Owner())) field->SetTextWithoutNotify(*nickname);
    // A player who has a name may keep it; the first name is required, so the first start has no way back.
    if (Engine::Object* close = Owner().FindDeep("CloseButton")) close->SetActive(nickname.has_value());
}

void NicknameUI::OnOK() {
    auto* field = Field(Owner());
    std::string input = field ? field->GetText() : std::string();
    bool symbol = HasSymbol(input);
    Engine::Log::Info("{0}, isMathSymbos = {1}", input, symbol);
    // A refusal leaves the window open with the text still in the field, so the player can correct
    // it.
    if (symbol) {
        Utility::TransToast("UI/cannot_use_symbol", true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    Utility::SetNickname(input);
    Engine::Object::Destroy(Owner());
}

void RegisterNicknameWindow() {
    Engine::Templates::Register(
        NicknameUI::kTemplatePath,
        Build::Window("NicknameCanvas")
            .Title("")
            .Closable([](Engine::Object& window) { Engine::Object::Destroy(window); })
            .PanelSize(900, 0)
            .SortOrder(Quarn::Layer::kNickname)
            .Children({
                Build::Label("Prompt").Term("UI/nickname_prompt").Align(Ui::Align::Center),
                Build::Input("NicknameInput").CharacterLimit(NicknameUI::kCharacterLimit).PreferredHeight(110),
                Build::Label("Rule").Term("UI/nickname_rule").Style(Ui::Theme::Get().caption).Align(Ui::Align::Center),
                Build::Button("OK", "").Term("UI/ok").OnClick(&NicknameUI::OnOK).PreferredHeight(120),
            })
            .After([](Engine::Object& root) {
                // The component is added once the children exist. The title is built empty and
                // given its term here, as is the placeholder inside the input field.
                root.AddComponent<NicknameUI>();
                root.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("UI/nickname_title");
                root.FindDeep("NicknameInput")
                    ->Find("Placeholder")
                    ->GetComponent<Ui::Label>()
                    ->SetTerm("UI/nickname_placeholder");
            }));
}
