#pragma once

#include "app/registry/Locator.h"
#include "platform/core/Component.h"

// The player's status holder of the current scene, on the scene's "Manager" object.
class PlayerManager : public Engine::Component {
  public:
    // TODO(player status): the level follows the stored experience; until then every player is at level 1.
    int PlayerLevel() const { return 1; }
    // TODO(player status): 100 plus the additional inventory that UpdateAdditionalInventoryNum keeps.
    int MaxInventory() const { return 100; }

  protected:
    void Awake() override { Locator::ProvidePlayerManager(this); }
    // TODO(player status): HP, WP, fullness, money, rare stones, virtue, weight, experience and level.
};
