#pragma once

class PlayerManager;

namespace Quarn::Battle {

// The player's HP and WP as a battle found them. Until the battle ends the status store holds a nearly beaten player,
// so that leaving the app is no way out of a fight; the battle's end writes the real values again.
struct PreBattlePlayerStatusHolder {
    int HP = 0;
    int WP = 0;

    PreBattlePlayerStatusHolder(int hp, int wp) : HP(hp), WP(wp) {}

    // Stores HP 1 and WP 0, then puts the kept values back in memory only.
    void SetBadState4Cheat(PlayerManager& playerManager) const;
};

}  // namespace Quarn::Battle
