#pragma once

#include <string>

#include "tools/bot/Player.h"

namespace Bot {

// A milestone of the way, printed at once with the game time it was reached at: "[   5006 s] reached level 5".
void Milestone(const Player& player, const std::string& what);
// A table of several lines, printed as it stands after the game time.
void Report(const Player& player, const std::string& table);
// The game time of the last milestone printed, or of the start when none was.
double LastMilestoneAt();

}  // namespace Bot
