#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "items/Item.h"

namespace Quarn::Item {

// The rich text of the item window's detail panel: the kind's lines, the description, the rarity stars and the cool
// time. Weapons are compared with the weapon the player holds now.
class ItemDetailGenerator {
  public:
    static std::string Generate(const Item::ItemInfo& itemInfo);
    // A weapon, ring or seed dictionary that lacks a key its lines read is an error.
    static std::string GenWeaponDetail(const ItemDict& info);
    static std::string GenRingDetail(const ItemDict& info);
    static std::string GenSeedDetail(const ItemDict& info);
    // The stars in the colour given (red, green, blue from 0 to 1), gold without one.
    static std::string GenRarityStar(int rarity, const std::optional<glm::vec3>& c = std::nullopt);

  private:
    static std::string ColoredDiff(int diff);
};

}  // namespace Quarn::Item
