#pragma once

#include <cstdint>

namespace Engine {
class Random;
}

// The numbers of field characters and field enemies, apart from the components that use them. Each draw comes from
// the generator handed in, in the order the placement makes them, so a field's enemies are the same on every
// device for the same seed.
namespace Quarn::Field::NPCRules {

// Beyond the detect range an enemy keeps chasing a player it already chases up to this distance.
constexpr float kChaseRange = 9.0f;
// Within this distance a chasing enemy engages.
constexpr float kBattleRange = 1.5f;
constexpr float kBaseDetectRange = 7.0f;
// Each charm of hiding the player owns narrows the detect range by this much.
constexpr float kDetectRangePerCharm = 0.3f;

// A draw v in [0, 1]: up to 0.05 rare (5), up to 0.2 crowned (2), else normal (1).
int RarityOfDraw(float v);
int ChooseRarity(Engine::Random& random);
// Between 1 and the field's difficulty.
float ChooseSpeed(Engine::Random& random, int fieldDifficulty);
// A dungeon master stands at the field's level or one above. Others are mostly near the field's level, some much
// weaker, a few much stronger; never below 1.
int ChooseLevel(Engine::Random& random, int fieldLevel, int rarity);
// The enemy's own seed: the field's seed plus a draw over the whole 32-bit range, wrapping round.
std::int32_t ChooseSeed(Engine::Random& random, std::int32_t fieldSeed);

float PlayerDetectRange(int charmsOfHiding);

// What a free enemy does at one look for the player.
enum class ChaseStep { chase, returnHome };
struct ChaseDecision {
    ChaseStep step = ChaseStep::returnHome;
    // Close enough to engage: a battle, or the player thrown out when no HP is left.
    bool engage = false;
};
ChaseDecision DecideChase(float distance, bool wasChasing, float detectRange);

}  // namespace Quarn::Field::NPCRules
