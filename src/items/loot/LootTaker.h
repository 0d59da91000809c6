#pragma once

#include "items/loot/GotItemLootInfo.h"
#include "items/loot/ILootPresenter.h"

namespace Quarn::Item::Loot {

// The take step of a got item: money and rare stones go to the player's status, artifacts (rarity 100) to the place
// "artifact", everything else to the inventory, or, inside a dungeon that is not the player's own, to the field's
// storage unless it came as a quest reward.
class LootTaker {
  public:
    static void Take(const GotItemLootInfo& gotItemLootInfo);
};

// Takes every got item at once, without a window.
// TODO(loot presentation): the item window shows each got item in pick mode and takes it (or leaves it) there.
class DirectLootPresenter final : public ILootPresenter {
  public:
    void Show(const GotItemLootInfo& gotItemLootInfo) override { LootTaker::Take(gotItemLootInfo); }
    bool IsViewingItem() const override { return false; }
};

}  // namespace Quarn::Item::Loot
