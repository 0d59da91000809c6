#pragma once

#include <functional>
#include <optional>

#include "battle/enemies/EnemyBattleLogic.h"
#include "platform/core/Enum.h"

// The tri-fish, a unique boss of the waters. Above half its HP it picks its moves by chance; the first time it is
// at half or below it changes pattern and from then on keeps a ten-turn cycle in which it gathers water power and
// lets it go as a volley of four bullets.
class UniqTriFishLogic final : public EnemyBattleLogic {
  public:
    ENGINE_NESTED_ENUM(Step, int, water_bullet, aim_weak_spot, normal_attack, change_pattern, charge_water,
                       many_water_bullets, stun_attack)

    static const AttackAttribute sBaseAtkAttr;
    static const AttackAttribute sWaterAtkAttr;
    static constexpr float kLowHPRate = 0.5f;
    static constexpr int kVolley = 4;
    static constexpr double kVolleyGap = 0.3;
    static constexpr const char* kMissilePath = "Prefabs/Effect/LiquidMissileWater";
    static constexpr const char* kWaterPowerName = "water_power";

    struct Plan {
        bool isLowHP1 = false;
        std::optional<int> lowHPTurn;
        // The move of an enemy turn at that share of HP; `roll` gives the chance draw of the first pattern, taken
        // only there.
        Step Next(float hpRate, int enemyTurn, const std::function<int()>& roll);
    };
    // The first pattern's move for its draw in [0, 100).
    static Step ChanceStep(int r);
    // The cycle's move k turns after the pattern changed.
    static Step CycleStep(int k);

    const Plan& CurrentPlan() const { return plan_; }
    bool WaterPowerShown() const;

    void StartBattle() override;
    void BattleEnd() override { EnemyBattleLogic::BattleEnd(); }
    Engine::Routine Move() override;

  protected:
    void Start() override;

  private:
    Engine::Routine Run(Step step);
    Engine::Routine ChangePattern();
    Engine::Routine ChargeWater();
    Engine::Routine ManyWaterBullets();
    Engine::Routine WaterBullet(bool showPanel);
    void LaunchWaterMissile();
    void ShowWaterPower(bool shown);

    Plan plan_;
};
