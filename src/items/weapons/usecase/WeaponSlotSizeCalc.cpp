/*
 * Turns a player level into a slot count through fixed thresholds, or an error size when no
 * manager is held.
 */
#include "items/weapons/usecase/WeaponSlotSizeCalc.h"

#include "items/weapons/domain/EquipSlotSet.h"
#include "platform/core/Log.h"
#include "player/PlayerManager.h"

namespace Quarn::Item::Weapons::usecase {

int WeaponSlotSizeCalc::Calc() const {
    if (!playerManager_) {
        Engine::Log::Warning("player manager should be null");
        return domain::EquipSlotSet::ON_ERROR_SLOT_SIZE;
    }
    return SlotCountAt(playerManager_->PlayerLevel());
}

int WeaponSlotSizeCalc::SlotCountAt(int playerLevel) {
    // Zero and negative levels also end here, so the count is at least 1.
    if (playerLevel < 5) return 1;
    if (playerLevel < 15) return 2;
    return 3;
}

}  // namespace Quarn::Item::Weapons::usecase
