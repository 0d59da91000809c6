#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/config/G.h"
#include "items/Item.h"

// Reads weapon items into the record that battle, detail texts, sorting and the forge use, and computes the attack a
// weapon strikes with.
class WeaponUtility {
  public:
    struct WeaponInfo {
        std::string name;
        int attack = 0;
        int rarity = 0;
        int level = 0;
        G::WeaponType weaponType = G::WeaponType::sword;
        std::map<G::AttributeType, int> attribute;

        // 0 for an attribute the weapon lacks.
        int GetAttributeNum(G::AttributeType type) const;
    };

    // The element attributes, which the wand's element mastery strengthens.
    static const std::vector<G::AttributeType> ElementType;

    // A missing or malformed weapon key is an error; for a stored weapon a DamagedItemError naming the row.
    static WeaponInfo GetWeaponInfo(const Quarn::Item::Item::ItemInfo& itemInfo);
    // A stored weapon of the given storage database (empty: the main one); an id below 0 gives the all-zero record.
    static WeaponInfo GetWeaponInfo(int weaponID, const std::string& dbFullPath = {});
    static bool IsElementAttribute(G::AttributeType type);
    // The stored attack, capped by the battle's regulator, raised inside a dungeon by the seeker's combat style and
    // by a damage-up gem; each step truncated. 0 without a weapon.
    static int CalcWeaponAttack(int equipID);
    // One level more, and an attack drawn for the new level that is never below the old attack + 1.
    static void LevelUPWeapon(int itemID);

  private:
    static WeaponInfo ReadWeaponInfo(const Quarn::Item::Item::ItemInfo& itemInfo);
};
