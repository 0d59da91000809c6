#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One world seed issued by the game server: the period it belongs to, the seed and when it stops being used.
class SeedInfo {
  public:
    SeedInfo(std::string label, std::int32_t seed, std::int32_t expireTime)
        : label_(std::move(label)), seed_(seed), expireTime_(expireTime) {}

    // The period in seconds as the server wrote it ("3600").
    const std::string& Label() const { return label_; }
    std::int32_t Seed() const { return seed_; }
    // Unix seconds; -1 for a seed that came without a start time, which counts as expired at once.
    std::int32_t ExpireTime() const { return expireTime_; }

    bool IsExpired(std::int64_t currentTime) const { return expireTime_ < currentTime; }
    SeedInfo Clone() const { return *this; }

  private:
    std::string label_;
    std::int32_t seed_;
    std::int32_t expireTime_;
};

// The seeds of one answer of the server, and how many of its lines were not as they should be.
struct ParsedSeedList {
    std::vector<SeedInfo> seeds;
    int badLines = 0;
};

// Reads the server's seed list: one "period,seed,start" line per seed, each field a decimal 32-bit number; the expiry
// is start + period, added in 32 bits. A line of only a period and a seed is kept, expired, and counts as bad; any
// other line (empty, one field, four or more, a field that is not a 32-bit decimal number) is left out and counts as
// bad. Lines end with a line feed or a carriage return and line feed; a line feed at the very end adds no line.
ParsedSeedList ParseSeedList(std::string_view body);
