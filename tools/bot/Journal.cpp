#include "tools/bot/Journal.h"

#include <algorithm>
#include <cstdio>

namespace Bot {
namespace {

double lastMilestoneAt = 0.0;

}  // namespace

double LastMilestoneAt() {
    return lastMilestoneAt;
}

void Milestone(const Player& player, const std::string& what) {
    lastMilestoneAt = player.Seconds();
    // A legend's name takes two lines in the bag: one here.
    std::string line = what;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::printf("[%7.0f s] %s\n", player.Seconds(), line.c_str());
    std::fflush(stdout);
}

void Report(const Player& player, const std::string& table) {
    std::printf("[%7.0f s] %s\n", player.Seconds(), table.c_str());
    std::fflush(stdout);
}

}  // namespace Bot
