#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Engine::Dialogue {

class Block;

// The list of choices a chart offers. Adding the first option shows the dialog and raises the menu-start signal;
// choosing an option clears the dialog, raises menu end, stops the block that offered the menu and starts the
// option's target block. Its object is built by a template; the options are buttons named "Option 1", "Option 2"...
class MenuDialog : public Component {
  public:
    static MenuDialog* Active();
    static void SetActive(MenuDialog* dialog);

    void Show(bool visible);
    // Gives false when the dialog has no room for another option.
    bool AddOption(std::string text, bool interactable, bool hidden, Block* targetBlock);
    // Removes every option and hides the dialog; raises menu end when options were showing.
    void Clear();
    int DisplayedOptionsCount() const;
};

}  // namespace Engine::Dialogue
