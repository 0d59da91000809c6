#pragma once

#include "items/weapons/domain/IEquipSlotSetRepo.h"

namespace Quarn::Item::Weapons::infra {

// Keeps the weapon slots in the key-value save file "weapon_slots".
class SaveFileEquipSlotSetRepo final : public domain::IEquipSlotSetRepo {
    // TODO(weapon slots): the save file's reads and writes.
};

}  // namespace Quarn::Item::Weapons::infra
