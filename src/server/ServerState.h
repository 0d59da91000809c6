#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Server {

// What the server remembers between runs: which mail each player has had, and each player's damage to the raid
// dragon. Players are known by a digest of their random id, since the id is their only credential and the file need
// not hold it. Kept in one JSON file replaced whole on each change; without a file it lives for the run.
class ServerState {
  public:
    struct RaidEntry {
        std::string nickname;
        std::int64_t damage = 0;
    };

    // Reads the file when it exists. A damaged file is named in the error (see LoadError), kept as it is, and never
    // written over: the state then lasts for the run only.
    explicit ServerState(std::filesystem::path file = {});

    // SHA-256 of the random id, in hexadecimal.
    static std::string PlayerKey(std::string_view randomId);

    bool HasHad(const std::string& player, const std::string& mail) const;
    void MarkHad(const std::string& player, const std::string& mail);

    // A player's running total arrives again and again, in any order: the largest is kept.
    void RecordRaidDamage(const std::string& player, std::string nickname, std::int64_t damage);
    std::int64_t RaidDamageTotal() const;
    // Largest damage first; equal damage by nickname.
    std::vector<RaidEntry> RaidRanking() const;

    // Writes the file (a no-op without one, or when it was damaged). Throws Engine::Files::FileError.
    void Save() const;
    const std::string& LoadError() const { return loadError_; }

  private:
    std::filesystem::path file_;
    std::string loadError_;
    std::map<std::string, std::set<std::string>> mailHad_;
    std::map<std::string, RaidEntry> raid_;
};

}  // namespace Server
