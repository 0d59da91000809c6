/*
 * Keeps achievement counters by forwarding to the flag table, with no state of its own.
 */
#include "online/AchievementManager.h"

#include "app/flags/Flag.h"

namespace Quarn {

void AchievementManager::AddAchieveCount(std::string_view flag, int num) {
    Flag::Add(flag, num);
}

int AchievementManager::GetAchieveCount(std::string_view flag) {
    return Flag::TryGetValue(flag, 0);
}

}  // namespace Quarn
