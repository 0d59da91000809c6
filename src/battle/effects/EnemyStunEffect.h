#pragma once

#include "battle/effects/EnemyEffectInterfaces.h"
#include "platform/core/Component.h"

// The enemy's stun gauge ran out: it loses its next move, and the effect ends with that turn.
class EnemyStunEffect : public Engine::Component, public IEnemyEffect {
  public:
    void Init(int degree, bool playSound);
    int Level() const { return level_; }
    int RemainTurn() const { return remainTurn_; }

    void OnBattleEnd() override;
    void OnEnemyTurnEnd() override;
    std::string GetText4UI() override;

  private:
    int level_ = 1;
    int remainTurn_ = 1;
};
