#pragma once

#include "battle/moves/AbstractAttackMove.h"

// The attack moves that skills start.
namespace Quarn::Battle::Move {

// Two hits, each × (1 + 0.1 × (level − 3)): 0.8, 0.9 and 1.0 for the levels 1 to 3.
class TwiceAttack final : public AbstractAttackMove {
  public:
    // Reads the learned level of twice_attack now.
    explicit TwiceAttack(BattleManager& battleManager);
    int CalcAttackTimes() const override { return 2; }
    int CalcDamageByMove(int baseDamage, BattleManager& battleManager) override;
    using AbstractAttackMove::CalcDamageByMove;
    int Level() const { return level_; }

  private:
    int level_ = 0;
};

// × (2 + 0.2 × (level − 1)); only as the battle's first attack, so figuring it ends the first action.
class SurpriseAttack final : public AbstractAttackMove {
  public:
    explicit SurpriseAttack(BattleManager& battleManager);
    int CalcDamageByMove(int baseDamage, BattleManager& battleManager) override;
    using AbstractAttackMove::CalcDamageByMove;
    int Level() const { return level_; }

  private:
    int level_ = 0;
};

// Deals exactly the enemy's remaining HP.
class KillEnemyMove final : public AbstractAttackMove {
  public:
    using AbstractAttackMove::AbstractAttackMove;
    int CalcFinalDamage(int damage, BattleManager& battleManager) override;
    using AbstractAttackMove::CalcFinalDamage;
};

}  // namespace Quarn::Battle::Move
