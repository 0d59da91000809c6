#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/config/G.h"

namespace Engine {
class Random;
}

// What a field chest is when a placeholder writes it on a field's first visit. Every draw here comes from the shared
// generator seeded with the field's seed, in a fixed order, so that the same field holds the same chests for everyone.
namespace Quarn::Field::ChestRules {

// The stored record of a treasure chest.
struct ChestParam {
    std::int32_t seed = 0;
    // 0: drawn at placement; 1 to 5 ordinary to golden; 100 the beating chest.
    std::int32_t rarity = 0;
    std::int32_t level = 0;
    // 0 is unlocked; up to 5.
    std::int32_t difficulty = 0;
    bool isOpen = false;
    G::LockTrapType trapType = G::LockTrapType::notrap;
};

inline constexpr int kBeatingRarity = 100;

// 80 in 100 chests are plain (3), 15 silver (4), 5 golden (5).
int ChooseRarity(Engine::Random& random);
// A chest lies within a level of its field, never below level 1; a beating chest keeps the field's level undrawn.
int ChooseLevel(Engine::Random& random, int fieldLevel, int rarity);
// Only silver and golden chests are locked; the first of their two draws is thrown away.
int ChooseDifficulty(Engine::Random& random, int rarity);
// Only the two hardest locks carry a trap.
G::LockTrapType ChooseTrapType(Engine::Random& random, int difficulty);

// The record a placeholder writes, or nothing when its spawn draw is above spawnRate. designer holds the
// placeholder's own values: its rarity (0 to draw one) and level.
std::optional<ChestParam> RollChest(std::int32_t fieldSeed, int fieldLevel, int callCount, float spawnRate,
                                    ChestParam designer);

// The menu title's term for a chest of that rarity, or empty for none.
std::string TitleTerm(int rarity);

// The spawn chance an artifact cube gains: a dish's luck, the light day and the Christmas event, and the seeker's
// skill; an artifact rumour makes the cube certain (and is used up by the caller).
struct CubeLuck {
    std::optional<float> dishAmount;
    bool lightDay = false;
    bool xmas = false;
    bool rumour = false;
    int artifactSeekerLevel = 0;
};
float CubeSpawnRateCorrection(const CubeLuck& luck);
// Fields this rare or rarer always hold their cubes.
inline constexpr int kDefinitelySpawnDungeonRarity = 4;

}  // namespace Quarn::Field::ChestRules
