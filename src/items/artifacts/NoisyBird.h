#pragma once

namespace Quarn::Item::Artifacts {

// A bird that keeps the player from being stunned asleep, once per cool time; each bird beyond the first shortens
// the cool time by an hour.
class NoisyBird {
  public:
    static constexpr int BaseCoolTimeSec = 86400;

    // At least one bird owned, and its cool time over.
    static bool CanTrigger();
    // Fills the stun gauge, says so and starts the cool time.
    static void OnTrigger();
    // max(3600, 86400 - 3600 x (birds owned - 1)) seconds.
    static int GetCoolTime();
};

}  // namespace Quarn::Item::Artifacts
