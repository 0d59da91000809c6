#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Random;
}

// What a gathering point gives and when it stands. Every draw comes from the shared generator seeded from the field
// or the point, in a fixed order, so one point gives the same material and count to everyone until it is gathered.
namespace Quarn::Field::PickUpRules {

// Stored as its number.
enum class Type : int {
    mana_crystal = 1,
    mushroom = 2,
    snow_tree = 3,
    glass_crystal = 4,
    eternal_snow = 5,
    blaze_stone = 6,
    tree = 7
};

std::string_view NameOf(Type type);
// The type of that name, for the scene files; nothing for an unknown name.
std::optional<Type> TypeNamed(std::string_view name);

// The stored record of a point: min, max and type come from its template, only seed is drawn.
struct Param {
    std::int32_t seed = 0;
    std::uint8_t min = 1;
    std::uint8_t max = 1;
    Type type = Type::mana_crystal;
};

// The point's own seed on a first visit, or nothing when its draw is above spawnRate: seeded with the field's
// seed, callCount draws thrown away before it.
std::optional<std::int32_t> RollSpawnSeed(std::int32_t fieldSeed, int callCount, float spawnRate);
// The same once a day, seeded with the time instead; spawnRate x spawnRateCoef is the chance.
std::optional<std::int32_t> RollReSpawnSeed(std::int32_t now, int count, float spawnRate, float spawnRateCoef);

// The material of a type, drawing from random where the type has a choice. Throws for a type without one.
std::string ChooseItem(Engine::Random& random, Type type);

struct Yield {
    std::string item;
    int count = 0;
};
// What the point gives: the count from min to max, both included, then the material.
Yield RollYield(const Param& param);

// The gathering sounds: stones are picked, mushrooms and snow struck, trees cut.
enum class Sound { pick_stone, impact, cut_tree };
Sound SoundOf(Type type);

// A blaze stone burns the hand that takes it: the base damage and its attributes.
inline constexpr int kBlazeBaseDamage = 50;
inline constexpr int kBlazeTrapAttribute = 100;
inline constexpr int kBlazeFireAttribute = 20;

}  // namespace Quarn::Field::PickUpRules
