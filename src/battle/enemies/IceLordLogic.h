#pragma once

#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/enemies/EnemyMoveChoice.h"
#include "battle/presentation/EffectPaths.h"

// The ice lord of the snow: it chills the player, shields itself when hurt and, from level 5, turns the player's
// cold into a stun or a heavy blow.
class IceLordLogic final : public EnemyBattleLogic {
  public:
    static inline const AttackAttribute sBaseAtkAttr{{G::AttributeType::ice, 100}};
    static constexpr const char* IceSealedPath = Quarn::VisualEffect::EffectPaths::IceSealed;
    static constexpr const char* IceBlastPath = Quarn::VisualEffect::EffectPaths::IceBlast;

    static Quarn::Battle::EnemyMove ChooseMove(int t, int level, int hp, int maxHP);
    // The cold degree a blast brings: the weather's and the blast's, halved under guard.
    static int BlastDegree(int envDegree, int degree, bool playerGuard) {
        const int sum = envDegree + degree;
        return playerGuard ? sum / 2 : sum;
    }

    Engine::Routine Move() override;

  private:
    Engine::Routine IceShieldMove();
    Engine::Routine ColdEndMove();
    Engine::Routine IceBlast(int degree);
    Engine::Routine SkillMotion();
};
