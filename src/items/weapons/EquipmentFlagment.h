#pragma once

#include <map>
#include <string>

#include "app/config/G.h"
#include "items/Item.h"

// Dismantling a weapon may give back a fragment of its type, which the forge asks for.
class EquipmentFlagment {
  public:
    static constexpr const char* AxeFlagment = "axe_flagment";
    static constexpr const char* SwordFlagment = "sword_flagment";
    static constexpr const char* StaffFlagment = "staff_flagment";
    static const std::map<G::WeaponType, std::string> WeaponFlagmentDict;

    // By rarity: 4, 8, 16 and 25 percent for rarities 1 to 4, always for 5, never for any other. With resetSeed the
    // shared generator is seeded from the clock first.
    static bool CanExtractFlagment(const Quarn::Item::Item::ItemInfo& itemInfo, bool resetSeed);
    // The fragment of the weapon's type; an item that is no weapon is an error.
    static std::string GetFlagmentItemNameByItem(const Quarn::Item::Item::ItemInfo& itemInfo);
};
