/*
 * Turns a degree into an effect level; only degrees 1 to 99 touch the random generator.
 */
#include "battle/effects/EnemyEffectLevel.h"

#include <cstdint>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace Quarn::Battle::EnemyEffectLevel {

int CalcLevel(int degree) {
    if (degree <= 0) return 0;
    if (degree >= 100) return degree / 100;
    // The sum is unsigned so that it wraps instead of overflowing a signed integer.
    Engine::Random::Global().InitState(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                  static_cast<std::uint32_t>(Engine::Clock::UnixTime())));
    return Engine::Random::Global().Range(0, 100) < degree ? 1 : 0;
}

}  // namespace Quarn::Battle::EnemyEffectLevel
