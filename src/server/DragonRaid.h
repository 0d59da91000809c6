#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/ServerState.h"

namespace Server {

// The shared raid dragon, from "dragon_hunter2020/dragon.json": {"maxHP": 20000, "oneBattleHP": 2500}. Its remaining
// hit points are the total less what every player has reported dealing, and never below 0.
struct RaidDragon {
    std::int64_t maxHP = 0;
    std::int64_t oneBattleHP = 0;
};

// Throws DataError for another shape, or values the game cannot hold (32-bit, one battle no more than the total).
RaidDragon ParseRaidDragon(std::string_view text);

// "maxHP,remainHP,oneBattleHP".
std::string RemainHpText(const RaidDragon& dragon, std::int64_t damageDealt);

// A player's report of a running total, sent as the achievement message "Dhunter,<damage>,<nickname>". Nothing for
// any other message, or a damage that is no whole number from 0 up.
struct RaidReport {
    std::int64_t damage = 0;
    std::string nickname;
};
std::optional<RaidReport> ParseRaidReport(std::string_view message);

// An achievement address after "/achieve/": "<random id>-<message>". The id holds no minus sign.
struct AchievementMessage {
    std::string randomId;
    std::string message;
};
std::optional<AchievementMessage> SplitAchievement(std::string_view tail);

// The ranking page: rank, nickname and damage, largest first; nicknames are escaped for HTML.
std::string RankingPage(const std::vector<ServerState::RaidEntry>& ranking);

}  // namespace Server
