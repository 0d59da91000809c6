#pragma once

#include "battle/effects/EnemyEffectInterfaces.h"
#include "platform/core/Component.h"

// The ice lord's shield: the player's hits do half, for level + 1 player turns.
class EnemyIceShieldEffect : public Engine::Component, public IEnemyEffect, public IEnemyDamageCorrection {
  public:
    void Init(int degree, bool playSound);
    int Level() const { return level_; }
    int RemainTurn() const { return remainTurn_; }

    // taken x (0.6 - 0.1 x level).
    static int TakenDamage(int damage, int level);

    void OnBattleEnd() override;
    void OnPlayerTurnEnd() override;
    std::string GetText4UI() override;
    int CalcEnemyDamage(int damage) override { return TakenDamage(damage, level_); }

  private:
    int level_ = 1;
    int remainTurn_ = 0;
};
