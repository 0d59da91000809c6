#pragma once

namespace Quarn {

// The player's achievement counters, kept as flags.
class AchievementManager {
  public:
    virtual ~AchievementManager() = default;
    // TODO(achievement counters): add to and read the counters.
};

}  // namespace Quarn
