/*
 * Answers whether a got item may skip its window, remembering the names of common materials as it
 * is asked.
 */
#include "items/loot/LootConfirmSkipper.h"

#include "app/config/G.h"
#include "platform/core/Enum.h"

namespace Quarn::Item::Loot {

bool LootConfirmSkipper::IsSkipableItem(const GotItemLootInfo& gotItemLootInfo) {
    const auto info = Item::GenItemInfoFromItemDict(gotItemLootInfo.itemInfo);
    if (!IsSkipTargetItem(info.type, info.rarity)) return false;
    // The name is recorded before the source is looked at: a material first met in a chest can
    // skip the window at its next drop.
    if (!IsAlreadyShown(info.name)) {
        RegisterItemName(info.name);
        return false;
    }
    return IsSkipableGotType(gotItemLootInfo.howGot) && Enable();
}

bool LootConfirmSkipper::IsSkipTargetItem(std::string_view itemType, int itemRarity) {
    return itemType == Engine::EnumName(G::ItemType::material) && itemRarity < 4;
}

bool LootConfirmSkipper::IsSkipableGotType(HowGot howGot) {
    return howGot == HowGot::drop || howGot == HowGot::gather || howGot == HowGot::craft;
}

}  // namespace Quarn::Item::Loot
