#pragma once

#include <algorithm>

#include "app/registry/Locator.h"
#include "platform/core/Component.h"

// The player's status holder of the current scene, on the scene's "Manager" object.
class PlayerManager : public Engine::Component {
  public:
    // Fullness at or below which the player is hungry, and starving.
    static constexpr int kHungryThre = 250;
    static constexpr int kStarvingThre = 50;
    static constexpr int kDefaultMaxHunger = 1000;

    // TODO(player status): stored, corrected by the full-stomach gem unless ignoreCorrection, and followed by the
    // hunger effect.
    int Hunger() { return hunger_; }
    void AddHunger(int amount, bool ignoreCorrection = false) {
        (void)ignoreCorrection;
        hunger_ = std::clamp(hunger_ + amount, 0, kDefaultMaxHunger);
    }
    // TODO(player status): the additional inventory from flags and the inventory-limit effects.
    void UpdateAdditionalInventoryNum() {}
    // TODO(player status): recomputes the max-HP and max-WP bonuses from the effects, and the display with updateUI.
    void UpdateStatusEffect(bool updateUI) { (void)updateUI; }

  protected:
    void Awake() override { Locator::ProvidePlayerManager(this); }

  private:
    int hunger_ = kDefaultMaxHunger;
    // TODO(player status): HP, WP, fullness, money, rare stones, virtue, weight, experience and level.
};
