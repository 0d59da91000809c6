#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace Engine::Ui {

class ToggleGroup;

// An on/off control. Its check mark (an object, usually a child image) is shown while it is on. In a group at most
// one toggle is on, and tapping the one that is on leaves it on unless the group allows none.
class Toggle : public Selectable {
  public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Signal<bool> ValueChanged;

    void SetCheckMark(Object* mark);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_.Get(); }

    void OnClick(PointerData&) override;

  protected:
    void OnDestroy() override;

  private:
    void Apply(bool on, bool notify);

    bool isOn_ = false;
    Handle<Object> checkMark_;
    Handle<ToggleGroup> group_;
};

// Keeps one toggle of its members on.
class ToggleGroup : public Component {
  public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    // The toggle that is on, if any.
    Toggle* Active() const;

    // ---- used by Toggle ----
    void Add(Toggle& t);
    void Remove(Toggle& t);
    void TurnedOn(Toggle& t);

  private:
    std::vector<Handle<Toggle>> members_;
    bool allowSwitchOff_ = false;
};

}  // namespace Engine::Ui
