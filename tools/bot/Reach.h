#pragma once

#include <string_view>

#include "tools/bot/Sight.h"

namespace Bot {

// From this level on the walks between fights grow long, and the bot weighs them by what reaches a thing from afar
// and by what a fight costs beside the walk; below it the climb plays as it always did.
inline constexpr int kPacedFrom = 11;

// How far off a thing on the map can be tapped: the player's reach there is 100 m, less what the walks and the
// sight may be out by, for an enemy, a chest and the summoned boss; a drop answers a tap from anywhere it shows.
// Others (a merchant, a thing to gather, the house, a dungeon's entrance) are walked up to.
double TapReach(std::string_view name);

// The sixteenths of a turn, clockwise when positive and at most half round, that point a view turned `yaw` degrees
// from north at a spot seen from another.
int TurnsTowards(const Spot& from, const Spot& to, double yaw);

// Whether a player of `level`, `toNext` experience short of the top and with that health, takes on an ordinary
// enemy that the fight rules would have it run from: below the top, one up to three levels above whose blows,
// twice its level each turn but the last, leave it a quarter of its health at least when a weapon of `strength`
// fells it, from level 11 on. Such a fight gives 4 or 5, where the enemies below the player give 1 or 2; the sleep
// after it, in the house planted where the player stands, is short.
bool Dares(int level, int toNext, int enemyLevel, bool crowned, int strength, int hp, int maxHp);

}  // namespace Bot
