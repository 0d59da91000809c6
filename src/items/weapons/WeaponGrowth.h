#pragma once

#include <vector>

#include "app/config/G.h"

class EnemyMapObject;

// Weapons have no experience of their own: now and then a won battle raises one of the equipped weapon's attributes
// by one, up to a ceiling.
class WeaponGrowth {
  public:
    struct WeaponAttributeInfo {
        G::AttributeType type;
        int value;
        bool operator==(const WeaponAttributeInfo&) const = default;
    };

    static constexpr int MaxAttributeGrowth = 120;

    // Seeds from the clock. The chance follows the enemy: 5 percent for unique bosses and dungeon masters, 3 for
    // crowned enemies, 1 for ordinary and rare ones, none for any other.
    static void OnBattleWin(int weaponID, const EnemyMapObject& enemy);
    // The stored weapon's attributes in its listing order.
    static std::vector<WeaponAttributeInfo> GetWeaponAttributeInfoList(int weaponID);
    static std::vector<G::AttributeType> GetWeaponAttributes(int weaponID);
    // Adds to one attribute's stored value, at most to the ceiling, and stores the weapon.
    static void AddWeaponAttribute(int weaponID, G::AttributeType type, int amount);
};
