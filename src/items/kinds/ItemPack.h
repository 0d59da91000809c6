#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "items/Item.h"

// One inventory slot that holds a number of another item, unpacked in chosen amounts.
class ItemPack {
  public:
    static constexpr std::string_view Name = "pack_of_x";
    static constexpr std::string_view IconResourcePath = "Icons/Misc_35";

    // A pack of num items of that catalogue name; it takes the packed item's rarity.
    static Quarn::Item::ItemDict GenItemDict(std::string_view itemName, int num);
    // The packed name and count of a stored pack.
    static std::pair<std::string, int> GetPackedIteminfoFromItemInfo(const Quarn::Item::Item::ItemInfo& itemInfo);
    static std::string GetPackedItemNameFromitemInfo(const Quarn::Item::Item::ItemInfo& itemInfo, bool localize = true);
    static std::string GenItemDetail(const Quarn::Item::ItemDict& itemD);
    // TODO(loot presentation): Use, which asks for the amount with the slider dialog of the item viewer.
};
