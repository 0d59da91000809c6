#pragma once

class BattleManager;

namespace Quarn::Battle::Move {

// One attack of the player, run by the battle manager through the damage pipeline.
class AbstractAttackMove {
  public:
    explicit AbstractAttackMove(BattleManager& battleManager) : battleManager_(battleManager) {}
    virtual ~AbstractAttackMove() = default;

    // How many times the move strikes.
    virtual int HitCount() const { return 1; }
    // The damage of one hit from the pipeline's base damage.
    virtual int CalcDamage(int baseDamage) { return baseDamage; }
    // TODO(battle): the timed run of the move: animation, base damage, critical, stun, gems and effects.

  protected:
    BattleManager& Battle() const { return battleManager_; }

  private:
    BattleManager& battleManager_;
};

}  // namespace Quarn::Battle::Move
