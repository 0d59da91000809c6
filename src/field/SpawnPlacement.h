#pragma once

#include <cstdint>

namespace Quarn::Field {

// The first draws every seeded placeholder makes on a field's first visit, so that a field's content is the same for
// everyone who enters it: the shared generator is seeded with the field's seed, callCount draws are thrown away, a
// value in [0, 1] decides whether the object appears (not when it is above spawnRate), and the object's own seed is
// the field's seed plus one more draw, added with wrap-around. The generator is left there, so the kind draws its
// other values (rarity, level, trap) next, in separate statements.
struct SpawnDraw {
    bool spawns = false;
    std::int32_t seed = 0;
};

SpawnDraw BeginSpawnDraw(std::int32_t fieldSeed, int callCount, float spawnRate);

}  // namespace Quarn::Field
