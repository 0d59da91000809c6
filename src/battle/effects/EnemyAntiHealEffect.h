#pragma once

#include "battle/effects/EnemyEffectInterfaces.h"
#include "platform/core/Component.h"

// A curse on an enemy, from the player's gem, that keeps it from healing for a few of its turns.
class EnemyAntiHealEffect : public Engine::Component, public IEnemyEffect {
  public:
    // A failed roll leaves no curse and an older one as it was; a landed one replaces the older one, keeps the
    // higher level and counts 2 x level + 2 enemy turns afresh.
    void Init(int degree, bool playSound);
    int Level() const { return level_; }
    int RemainTurn() const { return remainTurn_; }
    // The degree the curse was cast with.
    int Degree() const { return degree_; }
    bool PlaySound() const { return playSound_; }

    void OnBattleEnd() override;
    void OnEnemyTurnEnd() override;
    std::string GetText4UI() override;

  private:
    int level_ = 1;
    int remainTurn_ = 3;
    int degree_ = 0;
    bool playSound_ = false;
};
