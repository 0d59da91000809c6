/*
 * Draws a chest's record and holds the rules for its title and for cube luck. RollChest reseeds
 * the shared generator and runs the Choose functions in order: rarity feeds level and difficulty,
 * and difficulty feeds the trap. Adding, removing or moving a draw changes the results after it
 * for the same seed.
 */
#include "field/chests/FieldChestRules.h"

#include <algorithm>
#include <climits>

#include "platform/core/Random.h"
#include "story/Xmas2019.h"

namespace Quarn::Field::ChestRules {

int ChooseRarity(Engine::Random& random) {
    const int r = random.Range(0, 100);
    if (r < 80) return 3;
    if (r < 95) return 4;
    return 5;
}

int ChooseLevel(Engine::Random& random, int fieldLevel, int rarity) {
    if (rarity == kBeatingRarity) return fieldLevel;
    // The shift is -1, 0 or 1; in a level 1 field a shift of -1 would give 0, which is raised to
    // 1.
    const int shift = random.Range(-1, 2);
    return std::max(1, fieldLevel + shift);
}

int ChooseDifficulty(Engine::Random& random, int rarity) {
    if (rarity != 4 && rarity != 5) return 0;
    random.Range(0, 100);
    const int d = random.Range(0, 100);
    // A d of 10 gives 2 for silver and 3 for golden, while a d of 80 gives 4 for both.
    if (rarity == 4) return d <= 10 ? 2 : (d <= 75 ? 3 : 4);
    return d <= 10 ? 3 : (d <= 85 ? 4 : 5);
}

G::LockTrapType ChooseTrapType(Engine::Random& random, int difficulty) {
    // Returns before drawing, so easier locks use up no number.
    if (difficulty < 4) return G::LockTrapType::notrap;
    const int r = random.Range(0, 100);
    if (r <= 50) return G::LockTrapType::disapear;
    if (r <= 89) return G::LockTrapType::notrap;
    return G::LockTrapType::half_status;
}

std::optional<ChestParam> RollChest(std::int32_t fieldSeed, int fieldLevel, int callCount, float spawnRate,
                                    ChestParam designer) {
    auto& random = Engine::Random::Global();
    random.InitState(fieldSeed);
    // callCount moves the start within the seed's sequence, so chests of one field can differ.
    for (int i = 0; i < callCount; ++i) random.Range(0, 1);
    if (random.Value() > spawnRate) return std::nullopt;
    ChestParam param = designer;
    const int offset = random.Range(INT_MIN, INT_MAX);
    // The sum is made unsigned so that it wraps instead of overflowing: 2147483647 plus 1 becomes
    // -2147483648.
    param.seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(fieldSeed) + static_cast<std::uint32_t>(offset));
    if (param.rarity != kBeatingRarity) {
        // A rarity set by the designer skips this draw, so the level and later draws use earlier
        // numbers than they would with rarity 0.
        if (param.rarity == 0) param.rarity = ChooseRarity(random);
        param.level = ChooseLevel(random, fieldLevel, param.rarity);
    } else {
        param.level = fieldLevel;
    }
    param.difficulty = ChooseDifficulty(random, param.rarity);
    param.trapType = ChooseTrapType(random, param.difficulty);
    param.isOpen = false;
    return param;
}

std::string TitleTerm(int rarity) {
    if (rarity >= 0 && rarity <= 3) return "etc/chest";
    if (rarity == 4) return "etc/silver_chest";
    if (rarity == 5) return "etc/golden_chest";
    if (rarity == kBeatingRarity) return "etc/beating_chest";
    return {};
}

float CubeSpawnRateCorrection(const CubeLuck& luck) {
    // A rumour replaces the sum; otherwise a dish of 0.05, a light day and seeker level 2 give
    // 0.05 + 0.03 + 0.06 = 0.14.
    if (luck.rumour) return 1.0f;
    float sum = luck.dishAmount.value_or(0.0f);
    if (luck.lightDay) sum += 0.03f;
    if (luck.xmas) sum += Xmas2019::ArtifactCubeRateCorrection;
    return sum + 0.03f * static_cast<float>(luck.artifactSeekerLevel);
}

}  // namespace Quarn::Field::ChestRules
