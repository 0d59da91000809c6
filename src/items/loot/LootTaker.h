#pragma once

#include "items/loot/GotItemLootInfo.h"
#include "items/loot/ILootPresenter.h"

namespace Quarn::Item::Loot {

// The take step of a got item: money and rare stones go to the player's status, artifacts (rarity 100) to the place
// "artifact", everything else to the inventory, or, inside a dungeon that is not the player's own, to the field's
// storage unless it came as a quest reward.
class LootTaker {
  public:
    // Where a taken item went.
    enum class Placed { status, artifact, inventory, field, lost };
    static Placed Take(const GotItemLootInfo& gotItemLootInfo);
};

// Takes every got item at once, without a window.
// A scene without an inventory screen has no item window to show got items in.
class DirectLootPresenter final : public ILootPresenter {
  public:
    void Show(const GotItemLootInfo& gotItemLootInfo) override { LootTaker::Take(gotItemLootInfo); }
    bool IsViewingItem() const override { return false; }
};

}  // namespace Quarn::Item::Loot
