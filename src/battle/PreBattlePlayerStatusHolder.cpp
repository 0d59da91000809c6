/*
 * Saves a weakened player record and then restores the live values, which relies on the save
 * falling between the two pairs of setters.
 */
#include "battle/PreBattlePlayerStatusHolder.h"

#include "player/PlayerManager.h"

namespace Quarn::Battle {

void PreBattlePlayerStatusHolder::SetBadState4Cheat(PlayerManager& playerManager) const {
    playerManager.SetHP(1);
    playerManager.SetWP(0);
    playerManager.UpdateIntStatusRecords();
    playerManager.SetHP(HP);
    playerManager.SetWP(WP);
}

}  // namespace Quarn::Battle
