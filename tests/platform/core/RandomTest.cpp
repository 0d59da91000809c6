/*
 * Holds the random generator to fixed outputs, bounds and number of draws, so that a seed keeps
 * giving the same sequence, and then checks the names and parsing that ENGINE_ENUM gives an enum.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "platform/core/Enum.h"
#include "platform/core/Random.h"

using namespace Engine;

namespace {

// Every seeded world depends on these: changing the algorithm changes every player's map.
TEST(Random, FirstOutputsArePinned) {
    // Worked out with a separate implementation of splitmix32 and xoshiro128**.
    const std::pair<std::int32_t, std::array<std::uint32_t, 3>> cases[] = {
        {0, {0xE308DC58u, 0x4392D0E4u, 0x03318F97u}},
        {12345, {0x1EEA3CC1u, 0x1A40A62Eu, 0xFC4CD240u}},
    };
    for (const auto& [seed, outputs] : cases) {
        Random r(seed);
        for (std::uint32_t e : outputs) EXPECT_EQ(r.NextU32(), e) << "seed " << seed;
    }
}

TEST(Random, NeighbouringSeedsDiffer) {
    Random a(1000);
    Random b(1001);
    // The exclusive or leaves a 1 where the outputs differ, so this counts differing bits. Two
    // unrelated 32-bit values differ in about 16; 7 to 25 are accepted.
    int sameBits = __builtin_popcount(a.NextU32() ^ b.NextU32());
    EXPECT_GT(sameBits, 6);
    EXPECT_LT(sameBits, 26);
}

TEST(Random, EmptyRangesStillAdvance) {
    Random a(7);
    Random b(7);
    // A range with one possible result, or none, still uses up a draw. Without that, later values
    // would shift depending on the bounds asked for; b's two plain draws stand for a's two ranges.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(3, 4), 3);
    b.NextU32();
    b.NextU32();
    EXPECT_EQ(a.NextU32(), b.NextU32());
}

TEST(Random, RangesStayInBounds) {
    Random r(99);
    for (int i = 0; i < 10000; ++i) {
        int v = r.Range(-3, 4);
        EXPECT_GE(v, -3);
        // The upper bound is excluded for integers, while the float check below allows it.
        EXPECT_LT(v, 4);
        float f = r.Range(0.0f, 25.0f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 25.0f);
    }
}

TEST(Random, StateIsCopyable) {
    Random r(42);
    r.NextU32();
    auto state = r.GetState();
    std::uint32_t next = r.NextU32();
    r.SetState(state);
    EXPECT_EQ(r.NextU32(), next);
}

// The values are 0, 1, 5 and 6: counting goes on from an explicit value, and the gap leaves 3
// without a name.
ENGINE_ENUM(Sample, int, none, first_one, Second = 5, third)

TEST(EnumNames, NamesValuesAndParsing) {
    EXPECT_EQ(EnumCount<Sample>(), 4u);
    EXPECT_EQ(EnumName(Sample::first_one), "first_one");
    EXPECT_EQ(static_cast<int>(Sample::third), 6);
    EXPECT_EQ(EnumName(Sample::third), "third");
    EXPECT_EQ(ParseEnum<Sample>("Second"), Sample::Second);
    EXPECT_EQ(ParseEnum<Sample>("second"), std::nullopt);
    EXPECT_EQ(ParseEnum<Sample>("SECOND", true), Sample::Second);
    EXPECT_EQ(EnumName(static_cast<Sample>(3)), "");
    EXPECT_THROW(ParseEnumOrThrow<Sample>("fourth"), std::invalid_argument);
}

}  // namespace
