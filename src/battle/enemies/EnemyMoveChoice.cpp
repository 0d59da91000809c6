/*
 * Ties move choices to the engine's shared random generator.
 */
#include "battle/enemies/EnemyMoveChoice.h"

#include <cstdint>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace Quarn::Battle {

bool OneInDraw(int n) {
    return Engine::Random::Global().Range(0, n) == 0;
}

// The sum is taken unsigned, where wrapping is defined, then cast to the signed seed.
void ReseedFromClock() {
    Engine::Random::Global().InitState(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                  static_cast<std::uint32_t>(Engine::Clock::UnixTime())));
}

}  // namespace Quarn::Battle
