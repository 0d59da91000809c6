/*
 * Decides by seeded draws whether a point stands and what it gives. Each roll seeds the shared
 * generator itself before drawing, so earlier use of the generator doesn't affect the result. The
 * order of draws is part of the rules: adding, dropping or swapping one changes what existing
 * seeds produce.
 */
#include "field/gather/PickUpRules.h"

#include <array>
#include <climits>
#include <stdexcept>
#include <utility>

#include "platform/core/Random.h"

namespace Quarn::Field::PickUpRules {
namespace {

// Read in both directions, by NameOf and TypeNamed; scene files use these names, so renaming one
// breaks the files that hold it.
constexpr std::array<std::pair<Type, std::string_view>, 7> kNames{{
    {Type::mana_crystal, "mana_crystal"},
    {Type::mushroom, "mushroom"},
    {Type::snow_tree, "snow_tree"},
    {Type::glass_crystal, "glass_crystal"},
    {Type::eternal_snow, "eternal_snow"},
    {Type::blaze_stone, "blaze_stone"},
    {Type::tree, "tree"},
}};

std::int32_t AddWrapping(std::int32_t base, std::int32_t offset) {
    // Added as unsigned because signed overflow is undefined; here 2147483647 plus 1 wraps to
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(offset));
}

std::optional<std::int32_t> Roll(std::int32_t seed, int discards, float chance) {
    auto& random = Engine::Random::Global();
    random.InitState(seed);
    for (int i = 0; i < discards; ++i) random.Range(0, 0);
    // A draw equal to the chance still passes: at 0.3, a draw of 0.3 stands and 0.31 does not.
    if (random.Value() > chance) return std::nullopt;
    const int offset = random.Range(INT_MIN, INT_MAX);
    return AddWrapping(seed, offset);
}

}  // namespace

std::string_view NameOf(Type type) {
    for (const auto& [t, name] : kNames)
        if (t == type) return name;
    return "unknown";
}

std::optional<Type> TypeNamed(std::string_view name) {
    for (const auto& [t, n] : kNames)
        if (n == name) return t;
    return std::nullopt;
}

std::optional<std::int32_t> RollSpawnSeed(std::int32_t fieldSeed, int callCount, float spawnRate) {
    return Roll(fieldSeed, callCount, spawnRate);
}

std::optional<std::int32_t> RollReSpawnSeed(std::int32_t now, int count, float spawnRate, float spawnRateCoef) {
    return Roll(now, count, spawnRate * spawnRateCoef);
}

std::string ChooseItem(Engine::Random& random, Type type) {
    switch (type) {
        case Type::mana_crystal:
            return "mana_crystal";
        case Type::mushroom: {
            // The upper bound is excluded, so r runs from 0 to 99 and each mushroom gets half.
            const int r = random.Range(0, 100);
            return r < 50 ? "styptic_mushroom" : "strange_mushroom";
        }
        case Type::snow_tree: {
            // The cut-offs give 80% wood, 10% big_log, 9% silver_log and 1% eternal_snow, the last
            // only at r = 99.
            const int r = random.Range(0, 100);
            if (r < 80) return "wood";
            if (r < 90) return "big_log";
            if (r < 99) return "silver_log";
            return "eternal_snow";
        }
        case Type::glass_crystal:
            return "glass_crystal";
        case Type::eternal_snow:
            return "eternal_snow";
        case Type::blaze_stone:
            return "blaze_stone";
        case Type::tree: {
            // Shares the first two cut-offs with snow_tree, but 90 to 99 is all silver_log.
            const int r = random.Range(0, 100);
            if (r < 80) return "wood";
            if (r < 90) return "big_log";
            return "silver_log";
        }
    }
    // Every named type returns above, so only a number outside the enum gets here.
    throw std::logic_error("a gathering point of type " + std::to_string(static_cast<int>(type)) +
                           " gives nothing yet");
}

Yield RollYield(const Param& param) {
    auto& random = Engine::Random::Global();
    random.InitState(param.seed);
    Yield yield;
    // The + 1 makes max reachable: min 1 and max 3 call Range(1, 4), which gives 1, 2 or 3. The
    // count is drawn before the material.
    yield.count = random.Range(static_cast<int>(param.min), static_cast<int>(param.max) + 1);
    yield.item = ChooseItem(random, param.type);
    return yield;
}

Sound SoundOf(Type type) {
    switch (type) {
        case Type::mushroom:
        case Type::eternal_snow:
            return Sound::impact;
        case Type::snow_tree:
        case Type::tree:
            return Sound::cut_tree;
        // Covers both crystals and the blaze stone; a new type lands here too unless it gets its
        // own case.
        default:
            return Sound::pick_stone;
    }
}

}  // namespace Quarn::Field::PickUpRules
