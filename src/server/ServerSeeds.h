#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Server {

// The periods, in seconds, for which the server issues a world seed: ten minutes, an hour, a day, a week, thirty days.
inline constexpr std::array<std::int64_t, 5> kSeedPeriods{600, 3600, 86400, 604800, 2592000};

// The start of the period that holds unixTime: periods are counted from the Unix epoch, so every player anywhere is in
// the same one at the same moment.
std::int64_t PeriodStart(std::int64_t period, std::int64_t unixTime);

// The world seed of the period that holds unixTime; a pure function of the two, the same for every player.
//
// The map turns a server seed S into cell seeds S + A + 10000 B with A and B from 0 to 9999, so one seed covers the
// 100,000,000 values from S upwards. Seeds whose ranges overlapped would give two seeds the same cell seeds, and the
// map would take a fresh cell for one it already filled. So the 32-bit range is cut into 42 slots of
// kSlotWidth values, each wider than a seed's range; each period owns eight slots, taken in turn by consecutive
// periods, and the seed lies a hashed distance into its slot. Seeds that can be live together (every period's current
// and previous seed) are in different slots and never overlap; the same slot comes back only eight periods later,
// long after the rows of that period have expired, and then at another distance into it, so the world differs.
//
//   n    = floor(unixTime / period)
//   k    = the index of period in kSeedPeriods
//   slot = 8 k + (n mod 8)
//   h    = mix64(n * 0x9E3779B97F4A7C15 + period)           (the finaliser of MurmurHash3, on 64 bits)
//   seed = slot * kSlotWidth + h mod (kSlotWidth - kCellSpan), as a 32-bit two's complement number
//
// Throws std::invalid_argument for a period that is not in kSeedPeriods.
std::int32_t SeedFor(std::int64_t period, std::int64_t unixTime);

inline constexpr std::uint32_t kSlotWidth = 102'261'126;  // floor(2^32 / 42)
inline constexpr std::uint32_t kCellSpan = 100'000'000;   // the cell seeds one server seed covers

// The answer to a seed request: one line "period,seed,start" for each period, ending in a line feed.
std::string SeedList(std::int64_t unixTime);

}  // namespace Server
