#pragma once

#include <optional>

#include "items/weapons/Weapon.h"

namespace Quarn::Item::Weapons::domain {

// Where stored weapons are read as weapon models.
class IWeaponModelRepo {
  public:
    virtual ~IWeaponModelRepo() = default;
    // Nothing for an id without a row or with an empty JSON text.
    virtual std::optional<Weapon> Load(int itemID) = 0;
};

}  // namespace Quarn::Item::Weapons::domain
