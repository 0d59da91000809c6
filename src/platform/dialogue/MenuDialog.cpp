/*
 * Keeps a row of option slots, found once when the dialog wakes, and hands them out in order as
 * options are added. A tap goes to Choose, which empties the slots through Clear and then runs the
 * picked block. The flag showing_ pairs the menu signals: the first option raises menu start, and
 * Clear or destruction raises menu end only if a start came before it.
 */
#include "platform/dialogue/MenuDialog.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Engine::Dialogue {

namespace {
Handle<MenuDialog>& ActiveHandle() {
    static Handle<MenuDialog> active;
    return active;
}
}  // namespace

MenuDialog* MenuDialog::Active() {
    return ActiveHandle().Get();
}

void MenuDialog::SetActive(MenuDialog* dialog) {
    ActiveHandle() = Handle<MenuDialog>(dialog);
}

void MenuDialog::Awake() {
    if (!Active()) SetActive(this);
    // Buttons are looked up by counting until a number is missing, so with "Option 1", "Option 2"
    // and "Option 4" only two slots exist. A slot's index is its button's number less one.
    for (int i = 1;; ++i) {
        Object* button = Owner().FindDeep(fmt::format("Option {}", i));
        if (!button) break;
        slots_.push_back({button, false, {}, nullptr});
        button->SetActive(false);
        if (auto* b = button->GetComponent<Ui::Button>())
            clicks_.push_back(b->Clicked.Connect([this, index = i - 1] { Choose(index); }));
    }
}

void MenuDialog::OnDestroy() {
    clicks_.clear();
    // A menu that goes away while it shows ends, so that nothing waits on it.
    if (showing_) {
        showing_ = false;
        Signals::MenuEnd()(*this);
    }
}

void MenuDialog::Show(bool visible) {
    Owner().SetActive(visible);
}

bool MenuDialog::AddOption(std::string text, bool interactable, bool hidden, Block* targetBlock) {
    for (Slot& slot : slots_) {
        if (slot.used) continue;
        slot.used = true;
        // The bare block pointer cannot tell whether its chart is still there, so a handle to the
        // chart is kept beside it for Choose to test.
        slot.chart = targetBlock ? Handle<Flowchart>(targetBlock->Chart()) : Handle<Flowchart>();
        slot.target = targetBlock;
        // A hidden option still takes a slot and still opens the menu, but the displayed count and
        // texts leave it out.
        slot.button->SetActive(!hidden);
        if (auto* b = slot.button->GetComponent<Ui::Button>()) b->SetInteractable(interactable);
        if (auto* label = slot.button->GetComponentInChildren<Ui::Label>(true)) label->SetText(std::move(text));
        if (!showing_) {
            showing_ = true;
            Show(true);
            Signals::MenuStart()(*this);
        }
        return true;
    }
    Log::Warning("the menu has no room for the option '{}'", text);
    return false;
}

void MenuDialog::Clear() {
    for (Slot& slot : slots_) {
        slot.used = false;
        slot.chart.Reset();
        slot.target = nullptr;
        slot.button->SetActive(false);
    }
    Show(false);
    if (showing_) {
        // Lowered before the signal, so that a listener that calls Clear again does not raise menu
        // end twice.
        showing_ = false;
        Signals::MenuEnd()(*this);
    }
}

int MenuDialog::DisplayedOptionsCount() const {
    int n = 0;
    for (const Slot& slot : slots_)
        if (slot.used && slot.button->ActiveSelf()) ++n;
    return n;
}

std::vector<std::string> MenuDialog::DisplayedOptions() const {
    std::vector<std::string> out;
    for (const Slot& slot : slots_)
        if (slot.used && slot.button->ActiveSelf())
            if (auto* label = slot.button->GetComponentInChildren<Ui::Label>(true)) out.push_back(label->GetText());
    return out;
}

void MenuDialog::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(slots_.size()) || !slots_[index].used) return;
    // Copied out first, because Clear wipes the slot.
    Handle<Flowchart> chart = slots_[index].chart;
    Block* target = slots_[index].target;
    Clear();
    if (!chart || !target) return;
    // The chart's blocks stop before the chosen one starts, so that the last block signal is the start.
    chart->StopAllBlocks();
    target->Execute();
}

}  // namespace Engine::Dialogue
