#pragma once

#include "app/registry/Locator.h"
#include "platform/core/Component.h"

// The player's status holder of the current scene, on the scene's "Manager" object.
class PlayerManager : public Engine::Component {
  public:
    // TODO(player status): recomputes the max-HP and max-WP bonuses from the effects, and the display with updateUI.
    void UpdateStatusEffect(bool updateUI) { (void)updateUI; }

  protected:
    void Awake() override { Locator::ProvidePlayerManager(this); }
    // TODO(player status): HP, WP, fullness, money, rare stones, virtue, weight, experience and level.
};
