#pragma once

#include "items/weapons/domain/EquipSlotSet.h"

namespace Quarn::Item::Weapons::usecase {

struct WeaponSlotSetFactory {
    // An empty set sized by the registered player's level, slot 0 current.
    static domain::EquipSlotSet Create();
};

}  // namespace Quarn::Item::Weapons::usecase
