#pragma once

#include <string>

#include "tools/bot/Player.h"
#include "tools/bot/Screen.h"

namespace Bot {

// How the player stands, as the status panel shows it.
struct Standing {
    int level = 0;
    int hp = 0;
    int maxHp = 0;
};

// A run through the first dungeon, which the farm's teleport circle leads into: every monster that comes near is
// fought, the locked door picked, the master in the great hall beaten and what it leaves taken; then out by the
// stairs, home. A run is begun rested, and broken off when the health runs low.
class DungeonRunner {
  public:
    explicit DungeonRunner(Player& player) : player_(player) {}

    // Whether a run is worth beginning now: not yet conquered, and the player rested.
    bool Wanted(const Standing& me) const;
    // Any scene of a dungeon: true while the run took the step.
    bool Step(const Screen& s, const Standing& me);
    // A dungeon's scene, where the run's steps are taken.
    static bool IsDungeon(const std::string& scene);
    // In a dungeon, every fight is fought out: nothing there is left behind by running.
    bool Inside() const { return inside_; }
    bool Conquered() const { return conquered_; }

  private:
    // Out by the stairs, or through the dungeon's back button, and home.
    bool Leave(const Screen& s);
    // Gives this try up, saying why: the bot goes home and comes back later.
    bool GiveUp(const std::string& why);

    Player& player_;
    bool inside_ = false;
    bool entered_ = false;
    bool conquered_ = false;
    bool leaving_ = false;
    bool fightingMaster_ = false;
    int doorTries_ = 0;
    int walks_ = 0;
    int steps_ = 0;
    int gathers_ = 0;
    int chests_ = 0;
    int waitedForMaster_ = 0;
    double nextTry_ = 0.0;
};

}  // namespace Bot
