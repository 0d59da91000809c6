#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

namespace Engine::Ui {
class InputField;
}

namespace Quarn::UI {

// Asks for a one-line name (a conquered field, a warp anchor). Names may hold letters, digits, blanks and any
// non-ASCII text, never an ASCII sign: those are refused with a toast and the dialog stays. A battle that starts
// closes it; the caller hears of every close through NotifyDestroy.
class GeneralTextInputUI final : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/GeneralTextInputCanvas";
    // How often the dialog looks whether a battle has started, seconds.
    static constexpr float StateCheckWait = 0.5f;
    static void RegisterTemplate();

    // Makes the dialog with the title and the text above the field; `callBack` hears the accepted text, `onDestroy`
    // the close. The field takes at most `charLimit` characters (0: any).
    static GeneralTextInputUI* Generate(const std::string& title, const std::string& body,
                                        std::function<void(const std::string&)> callBack,
                                        std::function<void()> onDestroy, int charLimit,
                                        const std::optional<std::string>& defaultInput = std::nullopt);

    // Whether the text holds an ASCII sign: 0x21-0x2F, 0x3A-0x40, 0x5B-0x60 or 0x7B-0x7F.
    static bool ContainsSymbol(std::string_view text);

    // Hands the field's text over and closes, unless it holds a sign.
    void OnOK();
    // Closes without an answer.
    void OnClose();

    Engine::Ui::InputField* InputField() const;

    Engine::Signal<const std::string&> NotifyInput;
    Engine::Signal<> NotifyDestroy;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Engine::Routine BattleGuard();
};

}  // namespace Quarn::UI
