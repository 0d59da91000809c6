/*
 * Holds an on/off state, shows it through a check mark object and keeps the members of a group
 * exclusive. Clicks and setters lead to Apply; when a toggle turns on, its group turns the others
 * off before the toggle raises its own signal.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/Object.h"

namespace Engine::Ui {

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::Apply(bool on, bool notify) {
    // Done before the early return, so that the mark is brought in line even when the state stays
    // the same.
    if (auto* mark = checkMark_.Get()) mark->SetActive(on);
    if (on == isOn_) return;
    isOn_ = on;
    if (on)
        if (auto* g = group_.Get()) g->TurnedOn(*this);
    if (notify) ValueChanged(on);
}

void Toggle::SetCheckMark(Object* mark) {
    checkMark_ = Handle<Object>(mark);
    if (mark) mark->SetActive(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving first also prevents a double entry when the same group is set again.
    if (auto* old = group_.Get()) old->Remove(*this);
    group_ = Handle<ToggleGroup>(group);
    if (group) {
        group->Add(*this);
        // A toggle that joins while on wins over the member that was on.
        if (isOn_) group->TurnedOn(*this);
    }
}

void Toggle::OnClick(PointerData&) {
    if (!Interactable()) return;
    auto* g = group_.Get();
    if (isOn_ && g && !g->AllowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (auto* g = group_.Get()) g->Remove(*this);
}

Toggle* ToggleGroup::Active() const {
    for (auto& m : members_)
        if (Toggle* t = m.Get(); t && t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::Add(Toggle& t) {
    members_.push_back(Handle<Toggle>(&t));
}

void ToggleGroup::Remove(Toggle& t) {
    std::erase_if(members_, [&](const Handle<Toggle>& h) { return !h || h.Get() == &t; });
}

void ToggleGroup::TurnedOn(Toggle& t) {
    // A copy is walked because SetIsOn raises ValueChanged, and a listener may change the
    // membership.
    auto members = members_;
    for (auto& m : members)
        if (Toggle* other = m.Get(); other && other != &t && other->IsOn()) other->SetIsOn(false);
}

}  // namespace Engine::Ui
