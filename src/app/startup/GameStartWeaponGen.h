#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Quarn::QuarnPrevious {

// The two weapons a new player starts with, as item dictionaries. Their names are translated in the language current
// when they are made, and that text stays the item's name.
class GameStartWeaponGen {
  public:
    static nlohmann::ordered_json GenFirstSword();
    static nlohmann::ordered_json GenFirstWand();
    // Puts the sword, then the wand, into the inventory.
    static void AddFirstWeapons();
};

}  // namespace Quarn::QuarnPrevious
