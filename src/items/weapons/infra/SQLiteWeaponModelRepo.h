#pragma once

#include "items/weapons/domain/IWeaponModelRepo.h"

namespace Quarn::Item::Weapons::infra {

// Reads weapons from the main storage database.
class SQLiteWeaponModelRepo final : public domain::IWeaponModelRepo {
  public:
    std::optional<Weapon> Load(int itemID) override;
};

}  // namespace Quarn::Item::Weapons::infra
