#pragma once

#include <algorithm>

#include "platform/core/Object.h"

namespace Quarn::Battle::EnemyEffectLevel {

// The level a degree gives an enemy's effect: nothing at 0 or less, one level for every full hundred, and below a
// hundred that percent chance of level 1, drawn after reseeding the shared generator from the clock.
int CalcLevel(int degree);

// Removes at once every other effect of the same class on the effect's object, and gives the highest level among
// them (0 when there was none).
template <class T>
int TakeOverOthers(T& self) {
    int level = 0;
    for (T* other : self.Owner().template GetComponents<T>()) {
        if (other == &self) continue;
        level = std::max(level, other->Level());
        Engine::Object::DestroyImmediate(*other);
    }
    return level;
}

// As TakeOverOthers, but gives the sum of their levels: boosts of one kind stack.
template <class T>
int TakeOverOthersSummed(T& self) {
    int level = 0;
    for (T* other : self.Owner().template GetComponents<T>()) {
        if (other == &self) continue;
        level += other->Level();
        Engine::Object::DestroyImmediate(*other);
    }
    return level;
}

}  // namespace Quarn::Battle::EnemyEffectLevel
