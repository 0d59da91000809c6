/*
 * Pins down how many draws the random helpers take and in what order, since one draw more or less
 * would change everything that follows from the same seed. The usual method is to seed a second
 * Random alike, make the expected draws on it and compare GetState() or the values. Much of this
 * works on the one generator behind Random::Global(), so each test seeds or records it first. The
 * MyRandom tests show that a private stream gives the same sequence without touching the shared
 * one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "app/random/MyRandom.h"
#include "app/random/RandomFunctions.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"

using Engine::Random;

namespace {

// Declared out of order and with gaps, so that declaration order, ascending values and list
// positions all differ and a mix-up between them shows.
ENGINE_ENUM(Element, int, water = 4, fire = 1, wind = 2, dark = 9)

TEST(RandomSeed, FrameCountPlusLowUnixBitsWrapsAsSigned32Bits) {
    struct Case {
        std::int64_t frames;
        std::int64_t unix;
        std::int32_t seed;
    };
    for (auto c : {
             Case{0, 0, 0},
             Case{10, 1'700'000'000, 1'700'000'010},
             // 2^31 - 1 + 1 wraps to -2^31.
             Case{1, 0x7FFF'FFFF, INT32_MIN},
             // Only the low 32 bits of the time count: 0x1'8000'0005 reads as 0x8000'0005 = -2147483643.
             Case{10, 0x1'8000'0005LL, -2'147'483'633},
             // 2^32 - 1 is -1 as a signed 32-bit number.
             Case{5, 0xFFFF'FFFFLL, 4},
         }) {
        EXPECT_EQ(Utility::SeedOf(c.frames, c.unix), c.seed) << c.frames << " + " << c.unix;
    }
}

TEST(RandomSeed, SetRandSeedSeedsFromTheClockAndDropsDraws) {
    Engine::World::Get().Reset();
    Engine::Clock::Reset();
    Engine::Clock::SetVirtual(true);
    Engine::Clock::SetUnixTime(1'700'000'000);
    // Frame(0) raises the frame count but leaves the time alone, which gives the seed
    // 1'700'000'000 + 3.
    for (int i = 0; i < 3; ++i) Engine::World::Get().Frame(0);  // three frames, no time passing
    std::int32_t seed = Utility::SeedOf(Engine::Clock::FrameCount(), Engine::Clock::UnixTime());
    EXPECT_EQ(seed, 1'700'000'003);

    Random expected(seed);
    // Six draws are thrown away after seeding; the states match only if SetRandSeed discards
    // exactly as many.
    for (int i = 0; i < 6; ++i) expected.Value();
    Utility::SetRandSeed();
    EXPECT_EQ(Random::Global().GetState(), expected.GetState());
}

TEST(RandomDraws, DryRandCoinTossAndRandomStrings) {
    Random::Global().InitState(99);
    Utility::DryRand(0);
    Utility::DryRand(-3);
    EXPECT_EQ(Random::Global().GetState(), Random(99).GetState()) << "no draw for a count of 0 or less";

    // With a second argument the generator is first seeded with 42 and then moved on by three
    // draws, whatever its state was before.
    Utility::DryRand(3, 42);
    Random reference(42);
    for (int i = 0; i < 3; ++i) reference.Value();
    EXPECT_EQ(Random::Global().GetState(), reference.GetState());

    // A chance of 1 wins all 20 tosses and a negative chance wins none.
    EXPECT_EQ(Utility::CoinToss(20, 1.0f), 20);
    EXPECT_EQ(Utility::CoinToss(20, -0.1f), 0);
    auto before = Random::Global().GetState();
    EXPECT_EQ(Utility::CoinToss(0), 0);
    EXPECT_EQ(Random::Global().GetState(), before) << "no coins, no draws";

    std::string id = Utility::GenRandomString(7, 64);
    EXPECT_EQ(id.size(), 64u);
    // No character outside the set was found, so the whole text is drawn from it.
    EXPECT_EQ(id.find_first_not_of(Utility::RandomCharSet), std::string::npos);
    EXPECT_EQ(Utility::GenRandomString(7, 64), id);
    // Must stay the last call before the state is compared below: that comparison is about the
    // empty text.
    EXPECT_EQ(Utility::GenRandomString(7, 0), "");
    Random seeded(7);
    for (int i = 0; i < 5; ++i) seeded.Value();
    EXPECT_EQ(Random::Global().GetState(), seeded.GetState()) << "an empty text still seeds and drops 5 draws";
}

TEST(RandomPicks, ChoicesAndEnumerations) {
    Random::Global().InitState(5);
    std::vector<int> empty;
    EXPECT_THROW(Utility::RandomChoice(empty), std::out_of_range);

    std::set<Element> seen;
    // The fixed seed makes the outcome repeatable, and 200 draws among four values leave
    // practically no chance of missing one.
    for (int i = 0; i < 200; ++i) seen.insert(Utility::RandomEnum<Element>());
    EXPECT_EQ(seen.size(), 4u);
    // Ascending order of value: fire 1, wind 2, water 4, dark 9; the draw indexes that list.
    Random::Global().InitState(11);
    Random copy(11);
    // The upper bound is exclusive, so the index runs from 0 to 3. The copy has the same seed, so
    // it foretells the one draw that RandomEnum makes.
    int index = copy.Range(0, 4);
    EXPECT_EQ(Utility::RandomEnum<Element>(),
              (std::array{Element::fire, Element::wind, Element::water, Element::dark})[index]);

    std::set<G::EnemyType> enemies;
    for (int i = 0; i < 500; ++i) enemies.insert(Utility::RandomEnemyType());
    EXPECT_EQ(enemies.size(), Engine::EnumCount<G::EnemyType>()) << "none included, as every declared value";

    std::vector<int> list{1, 2, 3, 4, 5};
    auto chosen = Utility::RandomNChoose(list, 3);
    EXPECT_EQ(chosen.size(), 3u);
    EXPECT_EQ(list.size(), 2u) << "the caller's list is consumed";
    // The numbers in the list are distinct, so a chosen one that is still present would mean it
    // was copied and not taken out.
    for (int c : chosen) EXPECT_EQ(std::count(list.begin(), list.end(), c), 0);
    std::vector<int> small{8, 9};
    // Two picks succeed and the third finds the list empty. The picks work on the caller's list
    // directly, so the throw does not bring 8 and 9 back.
    EXPECT_THROW(Utility::RandomNChoose(small, 3), std::out_of_range);
    EXPECT_TRUE(small.empty()) << "what was taken before the failure is gone";

    auto state = Random::Global().GetState();
    std::set<Element> left;
    for (int i = 0; i < 100; ++i) {
        // Three of four values are excluded, so only wind can come out.
        EXPECT_EQ(Utility::RandomEnumExclude<Element>({Element::fire, Element::dark, Element::water}), Element::wind);
        // Naming fire twice counts once: wind and water both remain possible.
        left.insert(Utility::RandomEnumExclude<Element>({Element::fire, Element::dark, Element::fire}));
    }
    EXPECT_EQ(left, (std::set{Element::wind, Element::water}));
    EXPECT_EQ(Random::Global().GetState(), state) << "excluding picks draw nothing from the shared generator";
    EXPECT_THROW(Utility::RandomEnumExclude<Element>({Element::fire, Element::wind, Element::water, Element::dark}),
                 std::out_of_range);
}

TEST(MyRandom, GivesTheSharedSequenceOfItsSeedWithoutMovingIt) {
    // What the shared generator itself gives after being seeded with 77: value, range, float range, five times;
    // then four dry draws and one range.
    Random::Global().InitState(77);
    // Integers and floats are both held exactly by a double, so the two lists can be compared for
    // equality.
    std::vector<double> expected;
    for (int i = 0; i < 5; ++i) {
        expected.push_back(Random::Global().Value());
        expected.push_back(Random::Global().Range(0, 100));
        expected.push_back(Random::Global().Range(-1.0f, 1.0f));
    }
    for (int i = 0; i < 4; ++i) Random::Global().Value();
    expected.push_back(Random::Global().Range(0, 1000));

    // The expected values are complete by now, so the shared generator can be reseeded to
    // something unrelated; untouched follows it draw for draw.
    Random::Global().InitState(1234);
    Random untouched(1234);
    Quarn::MyRandom a(77);
    std::vector<double> got;
    for (int i = 0; i < 5; ++i) {
        got.push_back(a.Value());
        got.push_back(a.Range(0, 100));
        got.push_back(a.Range(-1.0f, 1.0f));
        // A shared draw between private draws changes neither sequence.
        EXPECT_EQ(Random::Global().Value(), untouched.Value());
    }
    // Stands for the four discarded Value() calls above; the last range matches only if Skip moves
    // the stream by the same amount.
    a.Skip(4);
    got.push_back(a.Range(0, 1000));
    EXPECT_EQ(got, expected);
    EXPECT_EQ(Random::Global().GetState(), untouched.GetState());

    Quarn::MyRandom b;
    b.InitState(77);
    b.Skip(0);
    EXPECT_EQ(b.Value(), static_cast<float>(expected[0])) << "seeding and skipping nothing make no draw";
    EXPECT_EQ(Random::Global().GetState(), untouched.GetState());
}

TEST(MyRandom, AnUnseededStreamSeedsItselfFromTheClockAtItsFirstDraw) {
    Engine::World::Get().Reset();
    Engine::Clock::Reset();
    Engine::Clock::SetVirtual(true);
    Engine::Clock::SetUnixTime(1'000'000);
    Engine::World::Get().Frame(0);
    // The reference and the stream's first draw must fall in the same frame at the same time, or
    // their seeds would differ. No draw is dropped here, so the stream may not drop one either.
    Random reference(Utility::TimeAndFrameSeed());
    auto global = Random::Global().GetState();
    Quarn::MyRandom stream;
    EXPECT_EQ(stream.Range(0, 1'000'000), reference.Range(0, 1'000'000));
    EXPECT_EQ(Random::Global().GetState(), global);
}

}  // namespace
