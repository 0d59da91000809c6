/*
 * Derives seeds from the clock and runs the shared generator for dry draws, coin counts, enum
 * picks and random texts. Seeding and drawing act on one global state, so a draw made here also
 * shifts what later users of that generator get.
 */
#include "app/random/RandomFunctions.h"

#include "platform/core/Clock.h"

namespace Utility {

// For example, frame 10 at Unix time 4294967301 (2^32 + 5) gives 15, since the cast drops the
// time's high bits.
std::int32_t SeedOf(std::int64_t frameCount, std::int64_t unixTime) {
    // Unsigned addition wraps by definition; the sum's bits are then read back as a signed number.
    auto sum = static_cast<std::uint32_t>(frameCount) + static_cast<std::uint32_t>(unixTime);
    return static_cast<std::int32_t>(sum);
}

std::int32_t TimeAndFrameSeed() {
    return SeedOf(Engine::Clock::FrameCount(), Engine::Clock::UnixTime());
}

void SetRandSeed(int dryRun) {
    DryRand(dryRun, TimeAndFrameSeed());
}

void InitSeedByTimeAndFrameCount(int runNum) {
    DryRand(runNum, TimeAndFrameSeed());
}

void DryRand(int runNum, std::optional<std::int32_t> seed) {
    auto& random = Engine::Random::Global();
    if (seed) random.InitState(*seed);
    for (int i = 0; i < runNum; ++i) random.Value();
}

int CoinToss(int coins, float countProbability) {
    int count = 0;
    for (int i = 0; i < coins; ++i) {
        float draw = Engine::Random::Global().Value();
        // Equality counts too, so a probability of 1 counts each coin even when the draw is
        // exactly 1.
        if (draw <= countProbability) ++count;
    }
    return count;
}

G::EnemyType RandomEnemyType() {
    return RandomEnum<G::EnemyType>();
}

std::string GenRandomString(std::int32_t seed, int length) {
    // Seeding first makes the text depend on seed and length alone; with the same seed, a shorter
    // text is a prefix of a longer one.
    DryRand(5, seed);
    std::string text;
    for (int i = 0; i < length; ++i) {
        int index = Engine::Random::Global().Range(0, static_cast<int>(RandomCharSet.size()));
        text.push_back(RandomCharSet[static_cast<std::size_t>(index)]);
    }
    return text;
}

}  // namespace Utility
