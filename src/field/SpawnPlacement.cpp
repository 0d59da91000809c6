/*
 * Repeats a fixed run of draws from the shared generator, so the same seed, callCount and rate
 * give the same answer.
 */
#include "field/SpawnPlacement.h"

#include <limits>

#include "platform/core/Random.h"

namespace Quarn::Field {

SpawnDraw BeginSpawnDraw(std::int32_t fieldSeed, int callCount, float spawnRate) {
    Engine::Random& random = Engine::Random::Global();
    random.InitState(fieldSeed);
    for (int i = 0; i < callCount; ++i) random.Range(0, 1);
    const float roll = random.Value();
    SpawnDraw draw;
    if (roll > spawnRate) return draw;
    const int offset = random.Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    draw.spawns = true;
    // Added as unsigned, where overflow is defined: 2147483647 plus 1 comes out as -2147483648.
    draw.seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(fieldSeed) + static_cast<std::uint32_t>(offset));
    return draw;
}

}  // namespace Quarn::Field
