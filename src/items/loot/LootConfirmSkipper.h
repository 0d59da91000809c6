#pragma once

#include <set>
#include <string>
#include <string_view>

#include "items/loot/GotItemLootInfo.h"

namespace Quarn::Item::Loot {

// Decides whether a got item may skip the item window: a common material that the player has already been shown
// once in this run, got by a drop, by gathering or by crafting, is stored at once with only its floating name. One
// skipper lives for the whole run (Locator::GetLootConfirmSkipper), so the shown names last until the app ends.
class LootConfirmSkipper {
  public:
    bool Enable() const { return enable_; }

    // The quick-get decision. A target seen for the first time is recorded and shown, whatever the how-got.
    bool IsSkipableItem(const GotItemLootInfo& gotItemLootInfo);

  private:
    static bool IsSkipTargetItem(std::string_view itemType, int itemRarity);
    static bool IsSkipableGotType(HowGot howGot);
    void RegisterItemName(const std::string& name) { skipItemNameSet_.insert(name); }
    bool IsAlreadyShown(const std::string& name) const { return skipItemNameSet_.contains(name); }

    const bool enable_ = true;
    std::set<std::string, std::less<>> skipItemNameSet_;
};

}  // namespace Quarn::Item::Loot
