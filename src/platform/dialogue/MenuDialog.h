#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"

namespace Engine::Dialogue {

class Block;
class Flowchart;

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
    // What a tap on the option button at `index` (0 for "Option 1") does.
    void Choose(int index);
    // The texts of the options that show, in order.
    std::vector<std::string> DisplayedOptions() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct Slot {
        Object* button = nullptr;
        bool used = false;
        Handle<Flowchart> chart;
        Block* target = nullptr;
    };
    std::vector<Slot> slots_;
    std::vector<Signal<>::Connection> clicks_;
    bool showing_ = false;  // options are up and menu start was raised
};

}  // namespace Engine::Dialogue
