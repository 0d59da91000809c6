/*
 * Draws chests in bulk from index-derived seeds and compares how often each outcome falls with the
 * expected percentages, then checks single rules with exact values. Roll makes one chest per index
 * and Shares turns a run of them into per cent by key. Neither needs a world or a fixture, because
 * the rules are called as plain functions.
 */
#include <gtest/gtest.h>

#include <map>

#include "field/chests/FieldChestRules.h"

using namespace Quarn::Field::ChestRules;
using G = ::G;

namespace {

constexpr int kRolls = 20000;

// Share of each value among kRolls chests placed at consecutive call counts of one field.
template <class Key, class F>
std::map<Key, double> Shares(F&& keyOf) {
    std::map<Key, int> counts;
    int total = 0;
    for (int i = 0; i < kRolls; ++i) {
        // A roll without a key leaves the total too, so the shares are per cent of the keyed rolls
        // only. The trap test relies on this to measure only difficulties 4 and 5.
        if (auto key = keyOf(i)) {
            ++counts[*key];
            ++total;
        }
    }
    std::map<Key, double> shares;
    for (auto [key, n] : counts) shares[key] = 100.0 * n / total;
    return shares;
}

// The tests dereference the result unchecked, which holds because a spawn rate of 1.0 places every
// chest. The largest seed, 1000 + 7919 * 19999, is about 158 million and fits an int32.
std::optional<ChestParam> Roll(int i, int rarity = 0, int fieldLevel = 7) {
    return RollChest(static_cast<std::int32_t>(1000 + 7919 * i), fieldLevel, i % 5, 1.0f, ChestParam{.rarity = rarity});
}

TEST(FieldChestRules, RarityIsPlainSilverOrGoldenEightyFifteenFive) {
    auto shares = Shares<int>([](int i) { return std::optional<int>(Roll(i)->rarity); });
    // At 80 per cent the standard error over 20000 rolls is about 0.28 points, so a tolerance of
    // 0.8 leaves nearly three of them.
    for (auto [rarity, percent] : {std::pair{3, 80.0}, {4, 15.0}, {5, 5.0}})
        EXPECT_NEAR(shares[rarity], percent, 0.8) << "rarity " << rarity;
    EXPECT_EQ(shares.size(), 3u);
}

TEST(FieldChestRules, LocksBelongToSilverAndGoldenChestsOnly) {
    // rarity: difficulty -> per cent
    const std::map<int, std::map<int, double>> expected{
        {3, {{0, 100.0}}},
        {4, {{2, 11.0}, {3, 65.0}, {4, 24.0}}},
        {5, {{3, 11.0}, {4, 75.0}, {5, 14.0}}},
        {kBeatingRarity, {{0, 100.0}}},
    };
    for (const auto& [rarity, table] : expected) {
        auto shares = Shares<int>([rarity](int i) { return std::optional<int>(Roll(i, rarity)->difficulty); });
        // The size is compared before the loop below, since shares[difficulty] would insert a zero
        // for a missing key and hide the gap.
        EXPECT_EQ(shares.size(), table.size()) << "rarity " << rarity;
        for (auto [difficulty, percent] : table)
            EXPECT_NEAR(shares[difficulty], percent, 0.8) << "rarity " << rarity << " difficulty " << difficulty;
    }
}

TEST(FieldChestRules, OnlyTheTwoHardestLocksCarryTraps) {
    auto trapShares = Shares<G::LockTrapType>([](int i) -> std::optional<G::LockTrapType> {
        const auto chest = Roll(i, 5);
        if (chest->difficulty < 4) {
            EXPECT_EQ(chest->trapType, G::LockTrapType::notrap) << "difficulty " << chest->difficulty;
            return std::nullopt;
        }
        return chest->trapType;
    });
    EXPECT_NEAR(trapShares[G::LockTrapType::disapear], 51.0, 1.0);
    EXPECT_NEAR(trapShares[G::LockTrapType::notrap], 39.0, 1.0);
    EXPECT_NEAR(trapShares[G::LockTrapType::half_status], 10.0, 1.0);
}

TEST(FieldChestRules, LevelStaysWithinOneOfTheFieldAndAboveZero) {
    // Level 7 may give 6 to 8, while level 1 would reach 0 and so stops at 1. The map is sorted,
    // so its ends are the lowest and highest level drawn.
    for (auto [fieldLevel, low, high] : {std::tuple{7, 6, 8}, {1, 1, 2}}) {
        auto shares = Shares<int>([&](int i) { return std::optional<int>(Roll(i, 0, fieldLevel)->level); });
        EXPECT_EQ(shares.begin()->first, low) << "field level " << fieldLevel;
        EXPECT_EQ(shares.rbegin()->first, high) << "field level " << fieldLevel;
    }
    // A beating chest keeps the field's level.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Roll(i, kBeatingRarity, 9)->level, 9);
}

TEST(FieldChestRules, TheSameFieldAndPlaceholderGiveTheSameChest) {
    const auto a = RollChest(-5, 4, 3, 1.0f, {});
    const auto b = RollChest(-5, 4, 3, 1.0f, {});
    // Only the call count differs from the two draws above, so it alone must change the seed.
    const auto other = RollChest(-5, 4, 4, 1.0f, {});
    ASSERT_TRUE(a && b && other);
    EXPECT_EQ(a->seed, b->seed);
    EXPECT_EQ(a->rarity, b->rarity);
    EXPECT_NE(a->seed, other->seed);
    EXPECT_FALSE(a->isOpen);
}

TEST(FieldChestRules, ASpawnRateOfZeroPlacesAlmostNothingAndOfOneEverything) {
    int placedAtZero = 0, placedAtOne = 0;
    for (int i = 0; i < 1000; ++i) {
        placedAtZero += RollChest(i, 3, 0, 0.0f, {}).has_value();
        placedAtOne += RollChest(i, 3, 0, 1.0f, {}).has_value();
    }
    // One chest in a thousand is tolerated at rate 0, but none may be missing at rate 1.
    EXPECT_LE(placedAtZero, 1);
    EXPECT_EQ(placedAtOne, 1000);
}

TEST(FieldChestRules, MenuTitleByRarity) {
    for (auto [rarity, term] : {std::pair{0, "etc/chest"},
                                {3, "etc/chest"},
                                {4, "etc/silver_chest"},
                                {5, "etc/golden_chest"},
                                {100, "etc/beating_chest"},
                                {6, ""},
                                {-1, ""}})
        EXPECT_EQ(TitleTerm(rarity), term) << "rarity " << rarity;
}

TEST(FieldChestRules, CubeLuckAddsUpAndARumourMakesItCertain) {
    EXPECT_FLOAT_EQ(CubeSpawnRateCorrection({}), 0.0f);
    CubeLuck luck;
    luck.dishAmount = 0.15f;
    luck.lightDay = true;
    luck.xmas = true;
    luck.artifactSeekerLevel = 2;
    // The four parts add up to 0.34. A rumour then sets the result to 1 and is not added, which
    // would give 1.34.
    EXPECT_FLOAT_EQ(CubeSpawnRateCorrection(luck), 0.15f + 0.03f + 0.1f + 0.06f);
    luck.rumour = true;
    EXPECT_FLOAT_EQ(CubeSpawnRateCorrection(luck), 1.0f);
}

}  // namespace
