#pragma once

#include "player/effects/AbstractPlayerEffect2.h"
#include "player/effects/PlayerEffectBuffs.h"

namespace PlayerEffect {

// Hunger, while fullness is at 250 or below: the player's blows weaken, and a starving player (fullness 50 or below)
// cannot gather on the map. The player status adds, updates and removes it as fullness changes.
class HungryEffect final : public AbstractPlayerEffect2, public Quarn::PlayerEffect::IDealDamageBuff {
  public:
    // Level 2 at fullness 50 or below, else 1.
    static int LevelAt(int fullness);
    // The level for the player's fullness now.
    void UpdateLevel();

    const TagSet& Tags() const override;
    int Calc(EnemyMapObject* enemyMapObject, int baseDMG) override;

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
};

}  // namespace PlayerEffect
