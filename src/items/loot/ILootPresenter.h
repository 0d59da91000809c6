#pragma once

#include "items/loot/GotItemLootInfo.h"

namespace Quarn::Item::Loot {

// Shows one got item to the player and lets the take step store it. The loot manager hands every queued item to
// the presenter in turn and waits while it reports an item on view.
class ILootPresenter {
  public:
    virtual ~ILootPresenter() = default;
    virtual void Show(const GotItemLootInfo& gotItemLootInfo) = 0;
    // Whether a got item is on view now.
    virtual bool IsViewingItem() const = 0;
};

}  // namespace Quarn::Item::Loot
