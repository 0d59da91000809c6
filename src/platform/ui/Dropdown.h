#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace Engine::Ui {

class Label;

// A choice of one option from a list. A tap opens the list on a canvas of its own above everything else; a tap on an
// option picks it, a tap anywhere else or back closes the list with no change. The caption label shows the picked
// option.
class Dropdown : public Selectable {
  public:
    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    // The picked option, or -1 when there are none.
    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    Signal<int> ValueChanged;

    void SetCaption(Label* caption);
    bool IsOpen() const { return popup_.Get() != nullptr; }
    void Open();
    void Close();
    // The list's canvas while it is open; its options are buttons named "Option 0", "Option 1", ...
    Object* Popup() const { return popup_.Get(); }

    void OnClick(PointerData&) override;

  protected:
    void OnDisable() override;

  private:
    void Apply(int index, bool notify);

    std::vector<std::string> options_;
    int value_ = -1;
    Handle<Label> caption_;
    Handle<Object> popup_;
};

}  // namespace Engine::Ui
