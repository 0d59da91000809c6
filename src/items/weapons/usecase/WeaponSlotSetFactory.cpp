/*
 * Passes the located player manager through WeaponSlotSizeCalc and uses the resulting count as the
 * new set's size.
 */
#include "items/weapons/usecase/WeaponSlotSetFactory.h"

#include "app/registry/Locator.h"
#include "items/weapons/usecase/WeaponSlotSizeCalc.h"

namespace Quarn::Item::Weapons::usecase {

domain::EquipSlotSet WeaponSlotSetFactory::Create() {
    return domain::EquipSlotSet(WeaponSlotSizeCalc(Locator::GetPlayerManager()).Calc(), 0);
}

}  // namespace Quarn::Item::Weapons::usecase
