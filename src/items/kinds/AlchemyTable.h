#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Enum.h"

// The alchemy table: a placeable crafting station whose recipes make an item or unlock a named flag. The placed
// table, its window and its timer belong to the field and its windows; this holds the names and hands out what a
// finished craft made.
class AlchemyTable {
  public:
    static constexpr std::string_view ItemName = "alchemy_device";
    static constexpr std::string_view PrefabPath = "Prefabs/Field/Device/AlchemyTable";
    static constexpr std::string_view UIPrefabPath = "Prefabs/UI/AlchemyTableCanvas";
    static constexpr std::string_view AlchemyCraftUIPrefabPath = "Prefabs/UI/AlchemyCraftCanvas";
    ENGINE_NESTED_ENUM(Type, int, normal = 1)

    // Starts setting the owned table down in the field; the item is taken once the player confirms the place.
    static void Put(std::int64_t itemID);
    // Hands out what the recipe of that name makes: a flag is stored (once), an item goes to the loot presentation
    // without the space test. False when the presentation is busy, and nothing is given. A name without a row, or a
    // row of another type, throws.
    static bool GetItemByRecipeName(std::string_view recipeName);
};
