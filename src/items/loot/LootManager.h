#pragma once

#include "app/registry/Locator.h"
#include "platform/core/Component.h"

namespace Quarn::Item::Loot {

// Turns chests, drops, gathering and rewards into a queue of items shown one by one.
class LootManager : public Engine::Component {
  public:
    // True while got items wait to be presented.
    bool OnCheckItemDictList() const { return onCheckItemDictList_; }
    // TODO(loot): raised and lowered by the presentation routine itself.
    void SetOnCheckItemDictList(bool value) { onCheckItemDictList_ = value; }

  protected:
    void Awake() override { Locator::ProvideLootManager(this); }
    // TODO(loot): the queue of got items and its presentation.

  private:
    bool onCheckItemDictList_ = false;
};

}  // namespace Quarn::Item::Loot
