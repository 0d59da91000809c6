#pragma once

#include "battle/effects/EnemyEffectInterfaces.h"
#include "battle/rules/CrownEnemyAbility.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::Battle {

// The battle calls the enemy's effects and crown abilities at its start, its turns and its end. Component lists are
// copied first, so that an effect that removes itself does not disturb the walk.
template <class F>
void ForEachEnemyEffect(EnemyMapObject* enemy, F&& f) {
    if (!enemy) return;
    for (IEnemyEffect* effect : enemy->Owner().GetComponents<IEnemyEffect>()) f(*effect);
}

template <class F>
void ForEachCrownAbility(EnemyMapObject* enemy, F&& f) {
    if (!enemy) return;
    for (AbstractCrownEnemyAbirity* ability : enemy->Owner().GetComponents<AbstractCrownEnemyAbirity>()) f(*ability);
}

}  // namespace Quarn::Battle
