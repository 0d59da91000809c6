#pragma once

#include <string>

#include "app/config/G.h"

namespace Quarn::Item::Weapons::usecase {

// Chooses the model of a newly made weapon: a model rarity up to the item's, then a model of that rarity. The level
// and the attribute are kept but choose nothing.
class WeaponModelPathGen {
  public:
    WeaponModelPathGen(int weaponLevel, int itemRarity, G::AttributeType attributeType, G::WeaponType weaponType)
        : weaponLevel_(weaponLevel), itemRarity_(itemRarity), attributeType_(attributeType), weaponType_(weaponType) {}

    // Two draws of the shared generator.
    std::string Create() const;

  private:
    [[maybe_unused]] int weaponLevel_;
    int itemRarity_;
    [[maybe_unused]] G::AttributeType attributeType_;
    G::WeaponType weaponType_;
};

}  // namespace Quarn::Item::Weapons::usecase
