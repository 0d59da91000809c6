#pragma once

#include <string>
#include <string_view>

namespace Quarn {

// The player's achievement counters: named counts kept as flags whose names begin with "achieve_", so they live with
// the save and need no table of their own. The registry makes one on first use; tests may put another in its place.
class AchievementManager {
  public:
    static inline const std::string PreAchieve = "achieve_";
    static inline const std::string DefeatEnemy = PreAchieve + "defeat_enemy";
    static inline const std::string Unlock = PreAchieve + "unlock";

    virtual ~AchievementManager() = default;

    // Adds to the counter; a sum beyond 32 bits is refused by the flag table and the old count stays.
    virtual void AddAchieveCount(std::string_view flag, int num);
    // 0 for a counter never raised.
    virtual int GetAchieveCount(std::string_view flag);
};

}  // namespace Quarn
