#pragma once

#include "battle/damage/FinalDamage.h"
#include "platform/core/Routine.h"

class BattleManager;
class EnemyMapObject;

namespace Quarn::Battle::Move {

// One attack of the player. Every move runs its hits through the same pipeline (Run); the moves differ only in the
// steps they override.
class AbstractAttackMove {
  public:
    static constexpr double HitInterval = 0.4;
    static constexpr int StunDamagePerHit = 100;

    explicit AbstractAttackMove(BattleManager& battleManager) : battleManager_(battleManager) {}
    virtual ~AbstractAttackMove() = default;

    // The whole move: the player's action phase from its first step to its end.
    Engine::Routine Run();

    virtual int CalcFinalDamage(int damage, BattleManager& battleManager);
    virtual void HPDrain(int damage, BattleManager& battleManager);
    virtual void SetPhaseAsAction();
    virtual void SetPhaseAsEnd();
    virtual bool IsCritical();
    virtual float GetCriticalCoeff(bool isCritical);
    virtual int CalcBaseDamage(float criticalCoeff);
    virtual int CalcDamageUpBuffDamage(int baseDamage, BattleManager& battleManager);
    virtual int CalcWeaponAbilityDamage(int baseDamage, BattleManager& battleManager, FinalDamage& finalDamage);
    virtual int CalcDamageByMove(int baseDamage, BattleManager& battleManager);
    virtual void PlayAttackEffect(int baseDamage, BattleManager& battleManager);
    virtual int CalcEnemyBuffDamage(int baseDamage, EnemyMapObject& enemy);
    virtual void ApplyDamage(int damage, EnemyMapObject& enemy);
    virtual int CalcAttackTimes() const { return 1; }
    virtual void PlayEnemyHitMotion(int damage, BattleManager& battleManager);
    virtual Engine::Routine WaitEnemyHitMotion(BattleManager& battleManager);
    virtual bool StunDamage2Enemy(int stunDamage, BattleManager& battleManager);

    // Shorthands with this move's driver.
    int CalcFinalDamage(int damage) { return CalcFinalDamage(damage, Battle()); }
    int CalcDamageByMove(int baseDamage) { return CalcDamageByMove(baseDamage, Battle()); }

    const FinalDamage& CurrentDamage() const { return finalDamage_; }

  protected:
    BattleManager& Battle() const { return battleManager_; }

  private:
    BattleManager& battleManager_;
    FinalDamage finalDamage_;
};

// The attack button's move: the pipeline as it stands.
class NormalAttack final : public AbstractAttackMove {
  public:
    using AbstractAttackMove::AbstractAttackMove;
};

}  // namespace Quarn::Battle::Move
