#pragma once

#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/enemies/EnemyMoveChoice.h"
#include "battle/presentation/EffectPaths.h"

// The tri-fish of the shore: from level 3 it spits a water bullet every third turn.
class TriFishLogic final : public EnemyBattleLogic {
  public:
    static inline const AttackAttribute sBaseAtkAttr{{G::AttributeType::thrust, 100}};
    static inline const AttackAttribute sWaterAtkAttr{{G::AttributeType::water, 100}};
    static constexpr const char* MODEL_PATH = "Prefabs/Enemy/TriFish";
    static constexpr const char* WaterMissilePath = Quarn::VisualEffect::EffectPaths::WaterMissile;

    static Quarn::Battle::EnemyMove ChooseMove(int t, int level);
    Engine::Routine Move() override;

  private:
    Engine::Routine WaterBullet();
};
