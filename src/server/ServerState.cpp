/*
 * Holds the mail and raid records in two maps keyed by player: the constructor fills them from the
 * JSON file, and Save writes them back. MarkHad and RecordRaidDamage change memory only, so a
 * caller must call Save for a change to outlast the run. A load error stays set for the object's
 * life and turns each later Save into a no-op.
 */
#include "server/ServerState.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/crypto/Sha256.h"
#include "platform/io/Files.h"

namespace Server {

ServerState::ServerState(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty() || !Engine::Files::Exists(file_)) return;
    try {
        auto root = nlohmann::json::parse(Engine::Files::Read(file_));
        // at throws when a section is absent, so a file without "mail" or "raid" counts as damaged
        // too.
        for (auto& [player, mails] : root.at("mail").items())
            for (auto& mail : mails) mailHad_[player].insert(mail.get<std::string>());
        for (auto& [player, entry] : root.at("raid").items())
            raid_[player] = {entry.at("nickname").get<std::string>(), entry.at("damage").get<std::int64_t>()};
    } catch (const std::exception& e) {
        loadError_ = fmt::format("{} is damaged and is left as it is: {}", file_.string(), e.what());
        // The error may come after some entries went in, so both maps are emptied and no half-read
        // state is used.
        mailHad_.clear();
        raid_.clear();
    }
}

std::string ServerState::PlayerKey(std::string_view randomId) {
    return Engine::Crypto::Sha256Hex(randomId);
}

bool ServerState::HasHad(const std::string& player, const std::string& mail) const {
    auto found = mailHad_.find(player);
    return found != mailHad_.end() && found->second.contains(mail);
}

void ServerState::MarkHad(const std::string& player, const std::string& mail) {
    mailHad_[player].insert(mail);
}

void ServerState::RecordRaidDamage(const std::string& player, std::string nickname, std::int64_t damage) {
    RaidEntry& entry = raid_[player];
    entry.nickname = std::move(nickname);
    // A new entry starts at 0; after 500, a late 300 leaves 500 but still replaces the nickname.
    entry.damage = std::max(entry.damage, damage);
}

std::int64_t ServerState::RaidDamageTotal() const {
    std::int64_t total = 0;
    for (auto& [player, entry] : raid_) total += entry.damage;
    return total;
}

std::vector<ServerState::RaidEntry> ServerState::RaidRanking() const {
    std::vector<RaidEntry> ranking;
    for (auto& [player, entry] : raid_) ranking.push_back(entry);
    // Entries equal in both fields keep the map's key order, so the ranking is the same on each
    // call.
    std::stable_sort(ranking.begin(), ranking.end(), [](const RaidEntry& a, const RaidEntry& b) {
        return a.damage != b.damage ? a.damage > b.damage : a.nickname < b.nickname;
    });
    return ranking;
}

void ServerState::Save() const {
    if (file_.empty() || !loadError_.empty()) return;
    nlohmann::ordered_json root;
    root["mail"] = nlohmann::ordered_json::object();
    for (auto& [player, mails] : mailHad_) root["mail"][player] = mails;
    root["raid"] = nlohmann::ordered_json::object();
    for (auto& [player, entry] : raid_) root["raid"][player] = {{"nickname", entry.nickname}, {"damage", entry.damage}};
    if (file_.has_parent_path()) Engine::Files::CreateFolder(file_.parent_path());
    Engine::Files::Replace(file_, root.dump(1));
}

}  // namespace Server
