#pragma once

#include <optional>

#include "app/config/G.h"
#include "platform/core/Routine.h"

class BattleManager;

namespace Quarn::Battle {

class AttackTargetController;

// Both sides' stun gauges: hits wear them down, and an emptied gauge costs its owner the next action.
class BattleStunController {
  public:
    static constexpr double StunWait = 2.0;

    // Guard (a third, integer division), a quick enemy (x 0.66) and the anti-faint gem (x 0.65), in that order.
    static int PlayerStunDamage(int stunDamage, bool isGuard, bool isTwiceActionEnemy, bool hasAntiStunGem);
    // The target part's factor, then the axe's heavy_impact bonus.
    static int EnemyStunDamage(int stunDamage, std::optional<float> partStunCoeff, bool isAxe, int heavyImpactLevel);

    void Stun2Player(BattleManager& battleManager, int stunDamage);
    // True when this hit emptied the enemy's gauge.
    bool Stun2Enemy(BattleManager& battleManager, int stunDamage, AttackTargetController* attackTargetController);
    // The player's lost turn.
    Engine::Routine StunAction(BattleManager& battleManager);
};

}  // namespace Quarn::Battle
