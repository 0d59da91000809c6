#pragma once

#include "battle/enemies/EnemyBattleLogic.h"
#include "platform/core/Enum.h"

// The giant slime, a unique boss. Its fight has three phases by the HP it has left, each a fixed cycle of moves,
// and each change is announced with a turn of its own. Its strongest blow takes two turns: it soaks itself in
// slime liquid, then lets it go as a rot that grows with the soak.
class GiantSlimeLogic final : public EnemyBattleLogic {
  public:
    ENGINE_NESTED_ENUM(Step, int, normal_attack, rot_attack, hp_drain, pre_rot, super_rot, stun_attack, charge_power,
                       change_pattern)

    static const AttackAttribute sBaseAtkAttr;
    static constexpr float kLowHP1Rate = 0.666f;
    static constexpr float kLowHP2Rate = 0.333f;
    static constexpr const char* kLiquidEffectPath = "Prefabs/Effect/SlimeLiquid";

    // Where the fight stands: the phases entered and the place in the current phase's cycle.
    struct Plan {
        bool isLowHP1 = false;
        bool isLowHP2 = false;
        int moveCount = 1;
        // The move of an enemy turn at that share of HP (rarity 0: the unique boss; any other a slime that only
        // looks like it), moving the plan on.
        Step Next(float hpRate, int enemyTurn, int rarity);
    };
    // The rot of a super rot attack: 100 without a soak, else 100 a level of it and 100 more.
    static int SuperRotDegree(int buffLevel);

    const Plan& CurrentPlan() const { return plan_; }

    void ChangeColor() override {}
    void StartBattle() override;
    void BattleEnd() override { EnemyBattleLogic::BattleEnd(); }
    Engine::Routine Move() override;

  private:
    Engine::Routine Run(Step step);
    Engine::Routine ChangePattern();
    Engine::Routine PreRotMove();
    Engine::Routine SuperRotAttack();

    Plan plan_;
};
