#pragma once

#include "battle/effects/EnemyEffectInterfaces.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
}

// The small dragon's glow: it takes a tenth of the player's damage and strikes three times as hard, for the next
// two of its turns.
class EnemyDragonBoost : public Engine::Component,
                         public IEnemyEffect,
                         public IEnemyDamageCorrection,
                         public IEnemyAttackCorrection {
  public:
    void Init(int degree, bool playSound);
    // The glow around the body; it goes with the boost.
    void RegisterMeshEffect(Engine::Object* meshEffect) { meshEffect_ = Engine::Handle<Engine::Object>(meshEffect); }
    int Level() const { return level_; }
    int RemainTurn() const { return remainTurn_; }

    // taken x (0.11 - 0.01 x level), attack x 3.
    static int TakenDamage(int damage, int level);
    static int AttackDamage(int damage);

    void OnBattleEnd() override;
    void OnEnemyTurnStart() override;
    std::string GetText4UI() override;
    int CalcEnemyDamage(int damage) override { return TakenDamage(damage, level_); }
    int CalcEnemyAttackDamage(int damage) override { return AttackDamage(damage); }

  protected:
    void OnDestroy() override;

  private:
    void End();

    Engine::Handle<Engine::Object> meshEffect_;
    int level_ = 1;
    int remainTurn_ = 0;
};
