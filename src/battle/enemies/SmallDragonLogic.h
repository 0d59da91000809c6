#pragma once

#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/enemies/EnemyMoveChoice.h"

// The small dragon: a stunning blow every fourth turn; the unique one also wraps itself in a glow that cuts the
// player's hits to a tenth and triples its own for two turns.
class SmallDragonLogic final : public EnemyBattleLogic {
  public:
    static inline const AttackAttribute sBaseAtkAttr{{G::AttributeType::thrust, 100}};
    static constexpr const char* MeshEffectPrefabPath = "Prefabs/Effect/Effect16";
    // The body mesh the glow wraps.
    static constexpr const char* kBodyMesh = "sJ001";

    static Quarn::Battle::EnemyMove ChooseMove(int t, bool boss);
    Engine::Routine Move() override;

  private:
    Engine::Routine DragonBoost();
    Engine::Routine SkillStunAttack();
};
