#pragma once

#include "app/registry/Locator.h"
#include "platform/core/Component.h"

// The battle driver of a scene that holds battles.
class BattleManager : public Engine::Component {
  protected:
    void Awake() override { Locator::ProvideBattleManager(this); }
    // TODO(battle): start checks, the phase machine, win, loss and clean-up.
};
