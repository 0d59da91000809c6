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

    // The pack being opened while its amount dialog is up.
    static inline std::int64_t targetItemID = -1;
    static inline std::string targetItemName;
    static inline int targetItemNum = 0;

    // Asks how many to take out.
    static void Use(std::int64_t itemID);
    // The count at a slider position from 0 to 1.
    static std::string GenInfoText(float value);
    // Takes that share of the pack out, when it is more than none and fits the inventory.
    static void GetInputValue(float value);
};
