/*
 * Turns a degree into a level; 250 gives 2, as integer division drops the rest.
 */
#include "player/effects/EffectDegree.h"

#include "platform/core/Random.h"

namespace PlayerEffectDegree {

int CalcLevel(int degree) {
    if (degree <= 0) return 0;
    if (degree < 100) return Engine::Random::Global().Range(0, 100) < degree ? 1 : 0;
    return degree / 100;
}

}  // namespace PlayerEffectDegree
