/*
 * Opens a name prompt, checks what was typed and reports back through two signals. Generate
 * instantiates the template, which RegisterTemplate has to register first, then fills its labels
 * and field and connects the caller's callbacks. The OK button, the close control and the battle
 * watch all end by destroying the owner, so OnDestroy is the one place that announces the close. A
 * caller whose text is accepted hears NotifyInput first and NotifyDestroy after it.
 */
#include "dialogs/GeneralTextInputUI.h"

#include "app/config/ScreenLayers.h"
#include "app/util/Utility.h"
#include "dialogs/DialogParts.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "player/activity/PlayerActivityState.h"

namespace Build = Engine::Build;
namespace Dialogs = Quarn::Dialogs;
namespace Ui = Engine::Ui;

namespace Quarn::UI {
namespace {

// The refusal sound of the game.
constexpr const char* kRefusalSound = "Sounds/SE/ng1";

// A missing object or label is skipped, and the dialog still opens without that text.
void SetLabel(Engine::Object& root, std::string_view name, const std::string& text) {
    if (Engine::Object* o = root.FindDeep(name))
        if (auto* label = o->GetComponent<Ui::Label>()) label->SetText(text);
}

}  // namespace

GeneralTextInputUI* GeneralTextInputUI::Generate(const std::string& title, const std::string& body,
                                                 std::function<void(const std::string&)> callBack,
                                                 std::function<void()> onDestroy, int charLimit,
                                                 const std::optional<std::string>& defaultInput) {
    Engine::Object* canvas = Engine::Templates::Instantiate(PrefabPath);
    if (!canvas) return nullptr;
    auto* dialog = canvas->GetComponent<GeneralTextInputUI>();
    if (!dialog) return nullptr;
    SetLabel(*canvas, "titleText", title);
    SetLabel(*canvas, "bodyText", body);
    // Without a line to say, the field stands right under the title rather than below an empty gap.
    if (Engine::Object* words = canvas->FindDeep("bodyText")) words->SetActive(!body.empty());
    // Calling an empty std::function throws, so only filled callbacks are connected.
    if (callBack) dialog->NotifyInput.Add(std::move(callBack));
    if (onDestroy) dialog->NotifyDestroy.Add(std::move(onDestroy));
    if (Ui::InputField* field = dialog->InputField()) {
        field->SetCharacterLimit(charLimit);
        if (defaultInput) field->SetText(*defaultInput);
    }
    return dialog;
}

bool GeneralTextInputUI::ContainsSymbol(std::string_view text) {
    // Goes byte by byte: the bytes of a multi-byte UTF-8 character are 0x80 or above and fall
    // outside the four ranges. "A-1" is refused at "-" (0x2D), while "A 1" passes, since a blank
    // is 0x20.
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if ((c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
            (c >= 0x7B && c <= 0x7F))
            return true;
    }
    return false;
}

void GeneralTextInputUI::OnOK() {
    Ui::InputField* field = InputField();
    std::string text = field ? field->GetText() : std::string();
    bool symbol = ContainsSymbol(text);
    Engine::Log::Info("{}, isMathSymbos = {}", text, symbol ? "True" : "False");
    if (symbol) {
        Utility::TransToast("UI/cannot_use_symbol", true, std::string(kRefusalSound));
        return;
    }
    // The answer goes out before the destroy, because OnDestroy drops the listeners of
    // NotifyInput. An empty field holds no sign, so it is handed over as an empty text.
    NotifyInput(text);
    Engine::Object::Destroy(Owner());
}

void GeneralTextInputUI::OnClose() {
    Engine::Object::Destroy(Owner());
}

Ui::InputField* GeneralTextInputUI::InputField() const {
    Engine::Object* o = Owner().FindDeep("inputField");
    return o ? o->GetComponent<Ui::InputField>() : nullptr;
}

void GeneralTextInputUI::Start() {
    StartRoutine(BattleGuard());
}

Engine::Routine GeneralTextInputUI::BattleGuard() {
    for (;;) {
        // Tested before the first wait, so a dialog made during a battle closes as soon as this
        // routine runs.
        if (PlayerActivityState::IsBattle()) {
            Engine::Object::Destroy(Owner());
            co_return;
        }
        co_await Engine::Seconds(StateCheckWait);
    }
}

void GeneralTextInputUI::OnDestroy() {
    // Has to come before the RemoveAll calls, or nobody would hear of the close.
    NotifyDestroy();
    NotifyInput.RemoveAll();
    NotifyDestroy.RemoveAll();
}

void GeneralTextInputUI::RegisterTemplate() {
    Engine::Templates::Register(PrefabPath, [](Engine::Object& root) {
        Build::Window("GeneralTextInputCanvas")
            .Title("")
            .Closable([](Engine::Object& window) {
                // The component is looked up on closing, since it is only added in the After step
                // below.
                if (auto* dialog = window.GetComponent<GeneralTextInputUI>()) dialog->OnClose();
            })
            .PanelSize(Dialogs::kPanelWidth, 0)
            .SortOrder(Quarn::Layer::kDialog)
            .Children({
                Dialogs::Message("bodyText"),
                Build::Input("inputField"),
                Dialogs::ButtonRow({
                    Build::Button("OKButton", "")
                        .Term("dialogs/ok")
                        .PreferredWidth(420)
                        .OnClick(&GeneralTextInputUI::OnOK),
                }),
            })
            .After([](Engine::Object& o) {
                // Generate sets the title through the name "titleText", so the window's own title
                // object is renamed to match.
                o.FindDeep("Title")->SetName("titleText");
                o.AddComponent<GeneralTextInputUI>();
            })(root);
    });
}

}  // namespace Quarn::UI
