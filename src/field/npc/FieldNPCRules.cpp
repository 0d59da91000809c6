/*
 * Holds the number rules for field characters: the draws made at placement and the distance tests
 * of a chase. The functions keep no state of their own; the generator and the previous chase state
 * come from the caller.
 */
#include "field/npc/FieldNPCRules.h"

#include <algorithm>
#include <limits>

#include "platform/core/Random.h"

namespace Quarn::Field::NPCRules {

namespace {

// An integer from `low` to `high`, both included.
int Between(Engine::Random& random, int low, int high) {
    return random.Range(low, high + 1);
}

}  // namespace

int RarityOfDraw(float v) {
    // Tested from the rarest up: 0.03 gives 5, 0.12 gives 2 and 0.5 gives 1.
    if (v <= 0.05f) return 5;
    if (v <= 0.2f) return 2;
    return 1;
}

int ChooseRarity(Engine::Random& random) {
    return RarityOfDraw(random.Value());
}

float ChooseSpeed(Engine::Random& random, int fieldDifficulty) {
    return random.Range(1.0f, static_cast<float>(fieldDifficulty));
}

int ChooseLevel(Engine::Random& random, int fieldLevel, int rarity) {
    if (rarity == 100) return std::max(1, fieldLevel + Between(random, 0, 1));
    const float v = random.Value();
    int level = 0;
    if (v < 0.6f) {
        level = Between(random, fieldLevel - 1, fieldLevel + 2);
    } else if (v < 0.9f) {
        // For field level 10 the three bands give 9 to 12, 1 to 4 and 14 to 19. The inner max
        // keeps the range from reversing in fields below level 7.
        level = Between(random, 1, std::max(1, fieldLevel - 6));
    } else {
        level = Between(random, fieldLevel + 4, fieldLevel + 9);
    }
    return std::max(1, level);
}

std::int32_t ChooseSeed(Engine::Random& random, std::int32_t fieldSeed) {
    const int draw = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // Adding as unsigned wraps around, where a signed overflow would be undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(fieldSeed) + static_cast<std::uint32_t>(draw));
}

float PlayerDetectRange(int charmsOfHiding) {
    return kBaseDetectRange - kDetectRangePerCharm * static_cast<float>(charmsOfHiding);
}

ChaseDecision DecideChase(float distance, bool wasChasing, float detectRange) {
    ChaseDecision decision;
    // The wider chase range counts only for an enemy already chasing, which stops it from
    // flickering at the edge of detection.
    if (distance <= detectRange || (wasChasing && distance <= kChaseRange)) decision.step = ChaseStep::chase;
    decision.engage = decision.step == ChaseStep::chase && distance <= kBattleRange;
    return decision;
}

}  // namespace Quarn::Field::NPCRules
