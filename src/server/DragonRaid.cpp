/*
 * Reads and writes the texts of the dragon raid: the dragon's data file, a hunter's report, the
 * remaining-HP line and the ranking page. The functions keep no state and work only on their
 * arguments. A bad data file throws DataError, while a malformed message gives an empty result.
 */
#include "server/DragonRaid.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "server/ServerData.h"

namespace Server {
namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Works character by character, so the ampersands it adds are not escaped again: "<b>" becomes
// "&lt;b&gt;".
std::string EscapeHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

RaidDragon ParseRaidDragon(std::string_view text) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(fmt::format("dragon_hunter2020/dragon.json: not JSON: {}", e.what()));
    }
    // The size test rejects extra keys. The contains tests must come before the indexing, and 5.0
    // or "5" does not pass as a whole number.
    if (!root.is_object() || root.size() != 2 || !root.contains("maxHP") || !root.contains("oneBattleHP") ||
        !root["maxHP"].is_number_integer() || !root["oneBattleHP"].is_number_integer())
        throw DataError("dragon_hunter2020/dragon.json: needs exactly the whole numbers \"maxHP\" and \"oneBattleHP\"");
    RaidDragon dragon{root["maxHP"].get<std::int64_t>(), root["oneBattleHP"].get<std::int64_t>()};
    if (dragon.maxHP < 1 || dragon.maxHP > kInt32Max || dragon.oneBattleHP < 1 || dragon.oneBattleHP > dragon.maxHP)
        throw DataError("dragon_hunter2020/dragon.json: needs 1 <= oneBattleHP <= maxHP <= 2147483647");
    return dragon;
}

std::string RemainHpText(const RaidDragon& dragon, std::int64_t damageDealt) {
    // Clamped at both ends: with maxHP 1000 and oneBattleHP 50, damage 300 gives "1000,700,50",
    // damage 1500 leaves 0 and negative damage leaves 1000.
    std::int64_t remain = std::max<std::int64_t>(0, dragon.maxHP - std::max<std::int64_t>(0, damageDealt));
    return fmt::format("{},{},{}", dragon.maxHP, remain, dragon.oneBattleHP);
}

std::optional<RaidReport> ParseRaidReport(std::string_view message) {
    constexpr std::string_view kPrefix = "Dhunter,";
    if (!message.starts_with(kPrefix)) return std::nullopt;
    std::string_view rest = message.substr(kPrefix.size());
    auto comma = rest.find(',');
    // The comma is required even before an empty nickname; one in first place means there is no
    // damage figure.
    if (comma == std::string_view::npos || comma == 0) return std::nullopt;
    RaidReport report;
    const char* end = rest.data() + comma;
    auto [at, error] = std::from_chars(rest.data(), end, report.damage);
    // The whole field must be a number: "12x", "+12" and a value too large for the type are all
    // refused.
    if (error != std::errc() || at != end || report.damage < 0) return std::nullopt;
    // The nickname is the rest, commas and all.
    report.nickname = std::string(rest.substr(comma + 1));
    return report;
}

std::optional<AchievementMessage> SplitAchievement(std::string_view tail) {
    // Splits at the first minus only, so "ab-c-d" gives "ab" and "c-d"; either half may be empty.
    auto minus = tail.find('-');
    if (minus == std::string_view::npos) return std::nullopt;
    return AchievementMessage{std::string(tail.substr(0, minus)), std::string(tail.substr(minus + 1))};
}

std::string RankingPage(const std::vector<ServerState::RaidEntry>& ranking) {
    std::string rows;
    // The rank is the place in the list, which must come sorted; equal damage still gets different
    // ranks. Nicknames are players' text and are escaped so that they cannot add markup.
    for (std::size_t i = 0; i < ranking.size(); ++i)
        rows += fmt::format("<tr><td>{}</td><td>{}</td><td>{}</td></tr>\n", i + 1, EscapeHtml(ranking[i].nickname),
                            ranking[i].damage);
    if (ranking.empty())
        rows = "<tr><td colspan=\"3\">No hunter has struck yet. / まだ誰も挑んでいません。</td></tr>\n";
    return fmt::format(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Dragon hunters</title></head>\n"
        "<body><h1>Dragon hunters / ドラゴンハンター</h1>\n"
        "<table><tr><th>#</th><th>Hunter</th><th>Damage</th></tr>\n{}</table></body></html>\n",
        rows);
}

}  // namespace Server
