#pragma once

#include <string_view>

#include "platform/core/Component.h"

// The window in which the player names themself. Names are shown to other players by the server's pages, so it
// refuses ASCII symbols; letters, digits, blanks and every non-ASCII character pass. Opened again for a player who
// has a name, its close button (and so back) keeps the old name; on the first start it has none.
class NicknameUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/NicknameCanvas";
    static constexpr int kCharacterLimit = 12;

    // True when the text holds a printable ASCII character other than a letter, a digit or the blank, a control
    // character, or the delete character.
    static bool HasSymbol(std::string_view text);

    // Stores a valid name and closes the window; a name with a symbol is refused with a toast.
    void OnOK();

  protected:
    void Start() override;
};

// Registers the window's template.
void RegisterNicknameWindow();
