/*
 * Pure arithmetic on distance, heading and risk, with no state kept between calls.
 */
#include "tools/bot/Reach.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "tools/bot/AdventurerRules.h"
#include "tools/bot/Tactics.h"

namespace Bot {

double TapReach(std::string_view name) {
    if (name == Rules::kDrop) return 150.0;
    if (name == "enemy" || name == Rules::kChest || name == "level_boss") return 70.0;
    return Rules::kReach;
}

int TurnsTowards(const Spot& from, const Spot& to, double yaw) {
    constexpr double kSixteenth = 360.0 / 16.0;
    const double bearing = std::atan2(to.east - from.east, to.north - from.north) * 180.0 / std::numbers::pi;
    // Bearing -170 against yaw 170 differs by -340, which the remainder folds to 20, so one step
    // clockwise.
    return static_cast<int>(std::lround(std::remainder(bearing - yaw, 360.0) / kSixteenth));
}

bool Dares(int level, int toNext, int enemyLevel, bool crowned, int strength, int hp, int maxHp) {
    constexpr int kMostAbove = 3;
    if (level < kPacedFrom || crowned || toNext <= 0 || enemyLevel > level + kMostAbove || maxHp <= 0) return false;
    // Four blows at level 14 cost 3 * 28 = 84, so with 200 at most, 135 health dares and 134 does
    // not.
    return (BlowsFor(enemyLevel, strength) - 1) * 2 * enemyLevel < hp - maxHp / 4;
}

}  // namespace Bot
