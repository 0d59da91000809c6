#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "tools/bot/Player.h"
#include "tools/bot/Screen.h"

namespace Bot {

// How the player stands, as the status panel shows it.
struct Standing {
    int level = 0;
    int hp = 0;
    int maxHp = 0;
    int room = -1;  // the places free in the bag, as the map's count showed them; -1 while unread
};

// What a walk to a map dungeon's entrance is worth, as the share of its length that it saves; nothing when the
// dungeon is not worth going in. A map dungeon is gone into past the first gate at a level's top, where only a
// crowned monster or a dungeon's master of the player's level or above takes the player through, and not at a gate
// level's top, which only the gate's boss passes. Its master stands at the dungeon's level or one above, and
// `dungeonLevel`, read from the entrance's label, is 0 while unread. The master, one crystal still standing and
// striking twice a turn, must be beatable with the player's health and will; its monsters, up to two levels above
// the dungeon's, on half the health with the sword alone. Caves and forests, whose names end in a word of their
// own ("Burrow", "Grove"), are left: slimes, which take three tenths of a blade's cut, stand in them.
std::optional<double> EntranceWorth(int level, int toNext, int strength, int maxHp, int will, int dungeonLevel,
                                    const std::string& label = {});
// Whether a dungeon of that name, as its entrance's label or its own panel shows it, is a cave or a forest.
bool HoldsSlimes(const std::string& name);

// A run through the first dungeon, which the farm's teleport circle leads into: every monster that comes near is
// fought, the locked door picked, the master in the great hall beaten and what it leaves taken; then out by the
// stairs, home. A run is begun rested, and broken off when the health runs low. A dungeon entered from the map is
// run the same way, room after room through its doorways, and left by its exit room.
class DungeonRunner {
  public:
    explicit DungeonRunner(Player& player) : player_(player) {}

    // Whether a run is worth beginning now: not yet conquered, and the player rested.
    bool Wanted(const Standing& me) const;
    // Any scene of a dungeon: true while the run took the step.
    bool Step(const Screen& s, const Standing& me);
    // A dungeon's scene, where the run's steps are taken; one entered from the map.
    static bool IsDungeon(const std::string& scene);
    static bool IsMapDungeon(const std::string& scene);
    int MapDungeonsCleared() const { return mapCleared_; }
    // In a dungeon, every fight is fought out: nothing there is left behind by running.
    bool Inside() const { return inside_; }
    bool Conquered() const { return firstConquered_; }
    // A fight is over, won or run from; a master's fall is told in a toast that may be gone before the next look.
    void FightOver(bool won, bool master);

  private:
    // Out by the stairs, or through the dungeon's back button, and home.
    bool Leave(const Screen& s);
    // Through the next doorway of a map dungeon not yet gone through; false when none is left in view.
    bool WayOn(const Screen& s);
    // Gives this try up, saying why: the bot goes home and comes back later.
    bool GiveUp(const std::string& why);

    Player& player_;
    bool inside_ = false;
    bool entered_ = false;
    bool firstConquered_ = false;
    bool onMap_ = false;    // this run is in a dungeon entered from the map
    bool cleared_ = false;  // and its master is beaten
    int mapCleared_ = 0;
    int crystals_ = 0;  // tries at its crystals
    int battles_ = 0;   // and fights begun
    int drops_ = 0;     // tries at what lies on the floor
    double enteredAt_ = 0.0;
    std::string name_;
    std::set<std::string> used_;  // its doorways gone through
    bool leaving_ = false;
    bool fightingMaster_ = false;
    bool metFoe_ = false;  // on this run
    int doorTries_ = 0;
    int walks_ = 0;
    int steps_ = 0;
    int gathers_ = 0;
    int chests_ = 0;
    int waitedForMaster_ = 0;
    int broken_ = 0;  // crystals broken on this visit
    bool masterDown_ = false;
    bool ranAway_ = false;  // from the last fight
    double nextTry_ = 0.0;
    // The map dungeons whose master the player ran from, and when: not gone into again for a while.
    std::map<std::string, double> ranFrom_;
};

}  // namespace Bot
