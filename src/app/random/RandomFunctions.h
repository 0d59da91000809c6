#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/G.h"
#include "app/random/SystemRandom.h"
#include "platform/core/Enum.h"
#include "platform/core/Random.h"

// Seeding, dry draws and random picks on the shared generator. Content that must come out the same for every player
// seeds the shared generator with its own seed and throws a fixed number of draws away before using it.
namespace Utility {

// The characters of random texts: ten digits, then the 26 lower-case letters.
inline const std::string RandomCharSet = "0123456789abcdefghijklmnopqrstuvwxyz";

// The frame count plus the low 32 bits of the Unix time, both taken as 32-bit signed numbers and added with
// wrap-around.
std::int32_t SeedOf(std::int64_t frameCount, std::int64_t unixTime);
// SeedOf the current frame count and Unix time: the seed of draws that need not repeat.
std::int32_t TimeAndFrameSeed();

// Seeds the shared generator with TimeAndFrameSeed, then makes that many dry draws.
void SetRandSeed(int dryRun = 6);
void InitSeedByTimeAndFrameCount(int runNum = 5);
// Seeds the shared generator when a seed is given, then makes runNum dry draws (none for 0 or less).
void DryRand(int runNum, std::optional<std::int32_t> seed = std::nullopt);
// One value draw per coin; the number of draws at or below countProbability.
int CoinToss(int coins, float countProbability = 0.5f);
// Seeds the shared generator, makes 5 dry draws, then draws `length` characters of RandomCharSet. The generator is
// left seeded and advanced.
std::string GenRandomString(std::int32_t seed, int length);

// One element, each equally likely; an empty list is an error.
template <class List>
auto RandomChoice(const List& items) -> decltype(items[0]) {
    if (items.size() == 0) throw std::out_of_range("RandomChoice of an empty list");
    int i = Engine::Random::Global().Range(0, static_cast<int>(items.size()));
    return items[static_cast<std::size_t>(i)];
}

// The declared values in ascending order.
template <Engine::NamedEnum E>
std::vector<E> SortedEnumValues() {
    const auto& values = Engine::EnumValues<E>();
    std::vector<E> sorted(values.begin(), values.end());
    std::stable_sort(sorted.begin(), sorted.end());
    return sorted;
}

template <Engine::NamedEnum E>
E RandomEnum() {
    auto values = SortedEnumValues<E>();
    return values[static_cast<std::size_t>(Engine::Random::Global().Range(0, static_cast<int>(values.size())))];
}

G::EnemyType RandomEnemyType();

// n elements drawn without replacement. The caller's list is consumed: each element taken is removed from it. With n
// above its length this fails once the list has run empty, the elements taken so far being gone from it already.
template <class T>
std::vector<T> RandomNChoose(std::vector<T>& list, int n) {
    std::vector<T> chosen;
    for (int k = 0; k < n; ++k) {
        if (list.empty()) throw std::out_of_range("RandomNChoose asked for more elements than the list holds");
        int i = Engine::Random::Global().Range(0, static_cast<int>(list.size()));
        T taken = list[static_cast<std::size_t>(i)];
        chosen.push_back(taken);
        list.erase(std::find(list.begin(), list.end(), taken));
    }
    return chosen;
}

// One value that is not excluded, picked from the system's entropy: the shared generator is left alone, so the pick
// neither repeats with a seed nor disturbs a seeded sequence. Excluding every value is an error.
template <Engine::NamedEnum E>
E RandomEnumExclude(const std::vector<E>& excludeList) {
    std::vector<E> left;
    for (E v : SortedEnumValues<E>())
        if (std::find(excludeList.begin(), excludeList.end(), v) == excludeList.end() &&
            std::find(left.begin(), left.end(), v) == left.end())
            left.push_back(v);
    if (left.empty()) throw std::out_of_range("RandomEnumExclude excludes every value");
    return left[Quarn::SystemRandom::Below(static_cast<std::uint32_t>(left.size()))];
}

}  // namespace Utility
