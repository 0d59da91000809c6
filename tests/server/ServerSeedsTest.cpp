#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>

#include "server/ServerSeeds.h"

using namespace Server;

namespace {

constexpr std::int64_t kNewYear2026 = 1767225600;  // 2026-01-01 00:00:00 UTC

// The distance from a up to b on the 32-bit circle, as the map's wrapping cell seeds see it.
std::uint32_t Ahead(std::int32_t a, std::int32_t b) {
    return static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a);
}

// Two seeds whose cell seed ranges (seed to seed + 99,999,999) never meet.
bool FarApart(std::int32_t a, std::int32_t b) {
    return Ahead(a, b) >= kCellSpan && Ahead(b, a) >= kCellSpan;
}

}  // namespace

// Worked out apart from the code, with the formula in the header.
TEST(ServerSeeds, PinnedValues) {
    struct Case {
        std::int64_t period, time;
        std::int32_t seed;
        std::int64_t start;
    };
    for (auto c :
         {Case{600, kNewYear2026, 22405, kNewYear2026}, Case{3600, kNewYear2026, 819298589, kNewYear2026},
          Case{86400, kNewYear2026, -2043646557, kNewYear2026}, Case{604800, kNewYear2026, -1635549694, kNewYear2026},
          Case{2592000, kNewYear2026, -918604898, 1765152000}, Case{3600, -1, 1535340760, -3600}}) {
        EXPECT_EQ(SeedFor(c.period, c.time), c.seed) << c.period << " at " << c.time;
        EXPECT_EQ(PeriodStart(c.period, c.time), c.start) << c.period << " at " << c.time;
    }
}

TEST(ServerSeeds, SamePeriodSameSeedOtherPeriodOther) {
    for (std::int64_t period : kSeedPeriods) {
        std::int64_t start = PeriodStart(period, kNewYear2026 + 12345);
        EXPECT_EQ(SeedFor(period, start), SeedFor(period, start + period - 1)) << period;
        EXPECT_NE(SeedFor(period, start), SeedFor(period, start + period)) << period;
        EXPECT_NE(SeedFor(period, start), SeedFor(period, start - 1)) << period;
    }
    EXPECT_THROW(SeedFor(1800, kNewYear2026), std::invalid_argument);
}

// Every seed live at one moment, and the one before each, cover cell seeds apart from all the others; and the seed
// of eight periods on, which reuses the slot, is another seed all the same.
TEST(ServerSeeds, LiveSeedsNeverShareCellSeeds) {
    for (std::int64_t t = kNewYear2026; t < kNewYear2026 + 90 * 86400; t += 3000) {
        std::vector<std::int32_t> live;
        for (std::int64_t period : kSeedPeriods) {
            live.push_back(SeedFor(period, t));
            live.push_back(SeedFor(period, t - period));
            EXPECT_NE(SeedFor(period, t), SeedFor(period, t + 8 * period)) << period << " at " << t;
        }
        for (std::size_t i = 0; i < live.size(); ++i)
            for (std::size_t j = i + 1; j < live.size(); ++j)
                ASSERT_TRUE(FarApart(live[i], live[j])) << "seeds " << live[i] << " and " << live[j] << " at " << t;
    }
}

TEST(ServerSeeds, ListHasOneLinePerPeriod) {
    EXPECT_EQ(SeedList(kNewYear2026),
              "600,22405,1767225600\n3600,819298589,1767225600\n86400,-2043646557,1767225600\n"
              "604800,-1635549694,1767225600\n2592000,-918604898,1765152000\n");
}
