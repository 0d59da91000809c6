/*
 * Computes seeds purely from the period and the time, with nothing stored, so the same stretch of
 * time gives the same seed again, even after a restart.
 */
#include "server/ServerSeeds.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Server {
namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Division cuts toward zero, so inexact negative results go one lower: -1 / 3600 gives -1.
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::uint64_t Mix64(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return x;
}

}  // namespace

std::int64_t PeriodStart(std::int64_t period, std::int64_t unixTime) {
    return FloorDiv(unixTime, period) * period;
}

std::int32_t SeedFor(std::int64_t period, std::int64_t unixTime) {
    auto found = std::find(kSeedPeriods.begin(), kSeedPeriods.end(), period);
    if (found == kSeedPeriods.end()) throw std::invalid_argument(fmt::format("no seeds for a period of {} s", period));
    auto k = static_cast<std::uint32_t>(found - kSeedPeriods.begin());
    std::int64_t n = FloorDiv(unixTime, period);
    // The remainder stays in 0 to 7 for negative n too: -1 gives 7. Eight periods in a row thus
    // get different slots.
    auto slot = 8 * k + static_cast<std::uint32_t>(n - FloorDiv(n, 8) * 8);
    std::uint64_t h = Mix64(static_cast<std::uint64_t>(n) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(period));
    // The offset stays below kSlotWidth - kCellSpan, so the value plus kCellSpan does not reach
    // the next slot.
    std::uint32_t value = slot * kSlotWidth + static_cast<std::uint32_t>(h % (kSlotWidth - kCellSpan));
    return static_cast<std::int32_t>(value);
}

std::string SeedList(std::int64_t unixTime) {
    std::string body;
    for (std::int64_t period : kSeedPeriods)
        body += fmt::format("{},{},{}\n", period, SeedFor(period, unixTime), PeriodStart(period, unixTime));
    return body;
}

}  // namespace Server
