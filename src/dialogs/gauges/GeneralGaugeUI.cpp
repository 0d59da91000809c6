/*
 * Splits a value and its maximum between two optional parts: the digits go to a label, the share
 * to a gauge animator, and a part whose handle is empty is skipped.
 */
#include "dialogs/gauges/GeneralGaugeUI.h"

#include <string>

#include "dialogs/gauges/ImageGaugeAnimator.h"
#include "platform/ui/Label.h"

namespace Quarn::UI {

void GeneralGaugeUI::UpdateValue(int value, int maxValue) {
    UpdateText(value);
    UpdateGauge(value, maxValue);
}

void GeneralGaugeUI::UpdateText(int value) {
    if (textUI_) textUI_->SetText(std::to_string(value));
}

void GeneralGaugeUI::UpdateGauge(int value, int maxValue) {
    // Casting before the division keeps the fraction: 30 of 120 gives 0.25, where integer division
    // would give 0.
    if (gaugeAnimator_) gaugeAnimator_->StartFill(static_cast<float>(value) / static_cast<float>(maxValue));
}

void GeneralGaugeUI::SetParts(Animation::ImageGaugeAnimator* gaugeAnimator, Engine::Ui::Label* textUI) {
    gaugeAnimator_ = Engine::Handle<Animation::ImageGaugeAnimator>(gaugeAnimator);
    textUI_ = Engine::Handle<Engine::Ui::Label>(textUI);
}

void HungerUI::UpdateHunger(int value, int maxHunger) {
    if (gaugeAnimator_) gaugeAnimator_->StartFill(static_cast<float>(value) / static_cast<float>(maxHunger));
}

void HungerUI::SetGaugeAnimator(Animation::ImageGaugeAnimator* gaugeAnimator) {
    gaugeAnimator_ = Engine::Handle<Animation::ImageGaugeAnimator>(gaugeAnimator);
}

}  // namespace Quarn::UI
