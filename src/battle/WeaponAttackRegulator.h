#pragma once

#include <algorithm>

#include "platform/core/Component.h"

namespace Quarn::Battle {

// Caps the player's weapon attack for one battle; put on the battle manager's object by the battles that need it.
class WeaponAttackRegulator : public Engine::Component {
  public:
    int maxAttack = 0;
    int GetAttack(int originAttack) const { return std::min(originAttack, maxAttack); }
    // TODO(battle): set up by the battle that needs it, removed when that battle ends.
};

}  // namespace Quarn::Battle
