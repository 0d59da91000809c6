#pragma once

#include <optional>

#include "app/config/G.h"
#include "items/weapons/WeaponUtility.h"

namespace Quarn::Battle {

// The weapon of this battle, read again at every start check and weapon change.
struct EquippedWeapon {
    int ID = -1;
    std::optional<WeaponUtility::WeaponInfo> WeaponInfo;
    int CorrectedAttack = -1;

    bool IsEquipped() const { return ID != -1; }
    std::optional<G::WeaponType> GetWeaponType() const {
        if (!IsEquipped() || !WeaponInfo) return std::nullopt;
        return WeaponInfo->weaponType;
    }
    void CalcCorrectedAttack() { CorrectedAttack = WeaponUtility::CalcWeaponAttack(ID); }
};

}  // namespace Quarn::Battle
