#pragma once

#include <map>
#include <string>
#include <utility>

namespace Bot {

// Where the game time of a run went, by what the player was doing, and what its fights gave: printed at each
// level and at the end, for telling what holds the climb up.
class Ledger {
  public:
    void Spend(const std::string& what, double seconds);
    // A fight over on the map or in a dungeon, with the experience it brought (none at a level's top).
    void Fought(int experience, bool won);
    // The table so far, over that much game time.
    std::string Report(double seconds) const;

    // Marks where the table stands, for a later look at what took the time since.
    void Mark() { marked_ = spent_; }
    // What took the most game time since the mark, and how much.
    std::pair<std::string, double> MostSinceMark() const;
    // A stretch without progress, noticed and broken off: that long, most of it on `what`.
    void Stood(const std::string& what, double seconds);

  private:
    std::map<std::string, double> spent_;
    std::map<std::string, double> marked_;
    std::map<std::string, std::pair<int, double>> stands_;
    int fights_ = 0;
    int won_ = 0;
    int gainless_ = 0;
    long long experience_ = 0;
};

}  // namespace Bot
