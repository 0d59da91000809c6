#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "items/Item.h"
#include "platform/core/Enum.h"

namespace Quarn::Item {

// Inventory items that hold other items: the dragon chest turns into three rewards and is used up; the
// multidimensional pot gives a dish every eight hours and stays. What they give counts as a quest reward, so it is
// kept even inside a dungeon that is not the player's own.
class TreasureChestItem {
  public:
    ENGINE_NESTED_ENUM(ChestType, int, dragon_chest, multidimension_pot)

    static inline const std::map<ChestType, int> MaxDropDict{{ChestType::dragon_chest, 3},
                                                             {ChestType::multidimension_pot, 1}};

    // Opens the owned chest item of that storage id, with contents that differ at every opening.
    static void Use(std::int64_t itemID);
    // One reward of a dragon chest: one draw, and the ring's own.
    static ItemDict GenDragonChestItemDict();
    template <class Gen>
    static std::vector<ItemDict> GenItemDicts(int itemNum, Gen&& itemDictGen) {
        std::vector<ItemDict> items;
        for (int i = 0; i < itemNum; ++i) items.push_back(itemDictGen());
        return items;
    }
    static bool CheckInventorySpace(ChestType chestType);

  private:
    // Any other name is std::out_of_range.
    static ChestType GetTypeByItemName(std::string_view itemName);
};

}  // namespace Quarn::Item
