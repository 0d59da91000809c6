#pragma once

#include <algorithm>

#include "platform/core/Component.h"

namespace Quarn::Battle {

// Caps the player's weapon attack for one battle; put on the battle manager's object by the battles that need it,
// and gone when that battle ends.
class WeaponAttackRegulator : public Engine::Component {
  public:
    int maxAttack = 0;
    // The attack of the strongest rarity-5 weapon of the base kind at that level.
    void RegulateByLevel(int level);
    int GetAttack(int originAttack) const { return std::min(originAttack, maxAttack); }

  protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quarn::Battle
