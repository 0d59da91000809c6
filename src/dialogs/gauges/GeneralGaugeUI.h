#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine::Ui {
class Label;
}

namespace Quarn::UI {

namespace Animation {
class ImageGaugeAnimator;
}

// A gauge with its number over it, when it has a label: the player's stun gauge, the enemy's HP in battle.
class GeneralGaugeUI final : public Engine::Component {
  public:
    void UpdateValue(int value, int maxValue);
    // Shows the value in decimal; nothing without a label.
    void UpdateText(int value);
    // Moves the gauge to value / maxValue; a share that is not a number (0 / 0) throws.
    void UpdateGauge(int value, int maxValue);

    void SetParts(Animation::ImageGaugeAnimator* gaugeAnimator, Engine::Ui::Label* textUI);
    Animation::ImageGaugeAnimator* GaugeAnimator() const { return gaugeAnimator_.Get(); }

  private:
    Engine::Handle<Animation::ImageGaugeAnimator> gaugeAnimator_;
    Engine::Handle<Engine::Ui::Label> textUI_;
};

// The fullness gauge of the player's panel.
class HungerUI final : public Engine::Component {
  public:
    void UpdateHunger(int value, int maxHunger);

    void SetGaugeAnimator(Animation::ImageGaugeAnimator* gaugeAnimator);
    Animation::ImageGaugeAnimator* GaugeAnimator() const { return gaugeAnimator_.Get(); }

  private:
    Engine::Handle<Animation::ImageGaugeAnimator> gaugeAnimator_;
};

}  // namespace Quarn::UI
