#pragma once

#include "battle/effects/EnemyEffectInterfaces.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class BattleManager;

// A dragon in the air: the player's hits do a third, until its count runs out or a stun brings it down.
class EnemyFlyEffect : public Engine::Component, public IEnemyEffect, public IEnemyDamageCorrection {
  public:
    void Init(int degree, int remainCount);
    int Level() const { return level_; }
    int RemainCount() const { return remeinCount_; }

    static int TakenDamage(int damage);

    void OnBattleEnd() override;
    void OnEnemyTurnEnd() override;
    std::string GetText4UI() override;
    int CalcEnemyDamage(int damage) override { return TakenDamage(damage); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Engine::Handle<BattleManager> battle_;
    int level_ = 1;
    int remeinCount_ = 0;
};
