#pragma once

#include "app/registry/Locator.h"
#include "platform/core/Component.h"

namespace Quarn::Item::Loot {

// Turns chests, drops, gathering and rewards into a queue of items shown one by one.
class LootManager : public Engine::Component {
  protected:
    void Awake() override { Locator::ProvideLootManager(this); }
    // TODO(loot): the queue of got items and its presentation.
};

}  // namespace Quarn::Item::Loot
