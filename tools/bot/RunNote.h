#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace Bot {

// What the bot knows of its run beyond what the screen shows, left in the data folder as the run goes, so that a
// later run in the same folder goes on from there: the clock and the place where it stopped, which the game's saved
// times and its house follow, the weapon in the hand and the food it counted, and what it has told once already.
struct RunNote {
    long long clock = 0;  // the game's clock when the note was written, as Unix time
    double seconds = 0;   // the game time played in that folder, over every run
    int level = 0;
    double latitude = 0;
    double longitude = 0;
    std::string weapon;
    int strength = 0;
    bool strikes = false;  // the strike skill is learned
    int rations = 0;
    int dishes = 0;
    std::set<std::string> told;  // the milestones told once, and the things done once that the way depends on

    // The note's file in a data folder.
    static std::filesystem::path In(const std::filesystem::path& dataDir);
    // Nothing when there is no note, or none that reads as one.
    static std::optional<RunNote> Read(const std::filesystem::path& file);
    // Written whole or not at all: a run stopped while it writes leaves the note before.
    bool Write(const std::filesystem::path& file) const;
};

}  // namespace Bot
