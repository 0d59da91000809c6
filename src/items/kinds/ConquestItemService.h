#pragma once

#include <cstdint>
#include <string_view>

#include "items/Item.h"

namespace Quarn::Item {

// The items that act on a dungeon: the conquest flag conquers it, the field renamer renames a dungeon the player
// owns.
class ConquestItemService {
  public:
    static constexpr std::string_view ConquestFlagName = "conquest_flag";
    static constexpr std::string_view FieldRenamerName = "field_renamer";

    // By the item's name; any other name does nothing.
    static void Use(std::int64_t itemID);
    static void UseConquestFlag(std::int64_t itemID);
    // One draw: the flag above 80 of 0 to 98, else the renamer.
    static ItemDict GenRandomConquestItem();

  private:
    // Finishes when the name dialog answers; the row consumed is the one of the moment it opened.
    static void UseFieldRenamer(std::int64_t itemID);
};

}  // namespace Quarn::Item
