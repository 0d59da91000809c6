#pragma once

#include <set>
#include <string>

#include "tools/bot/Crafter.h"
#include "tools/bot/Dungeon.h"
#include "tools/bot/Merchant.h"
#include "tools/bot/Player.h"
#include "tools/bot/Screen.h"

namespace Bot {

// The house and its farm, on a visit after a night's sleep: what the bag's materials make at the workbench, a
// device set down in the farm, the farm's tree and mushrooms gathered, seeds planted in the ready mounds and ripe
// crops harvested; then, rested, a run through the first dungeon by the farm's teleport circle, which comes home.
class Homestead {
  public:
    Homestead(Player& player, Larder& larder)
        : player_(player), larder_(larder), crafter_(player), dungeon_(player), merchant_(player) {}

    // In the house, the farm or a dungeon: true while the visit took the step; false when the house's way out to the
    // map is the player's next step.
    bool Step(const Screen& s, const Standing& me);
    // Whether the house is worth going home to now: the first time past the first gate, for a dungeon run, for the
    // dungeon's merchant when the bag is short of food and the gold buys it, and once an hour.
    bool Due(const Standing& me) const;
    bool InDungeon() const { return dungeon_.Inside(); }
    void FightOver(bool won, bool master) { dungeon_.FightOver(won, master); }
    // Whether a campfire for the farm was made or set down, from wood and stone gathered or bought: the farm's other
    // devices cook nothing.
    bool HasDevice() const { return deviceMade_ || everPlaced_; }
    // The sleeps taken in the house on its visits.
    int Sleeps() const { return sleeps_; }
    // What was done once, for a run that goes on later: the names of the things told (see RunNote), added to
    // `told`; and taken up again from them.
    void Tell(std::set<std::string>& told) const;
    void GoOn(const std::set<std::string>& told);

  private:
    bool House(const Screen& s, const Standing& me);
    bool Farm(const Screen& s, const Standing& me);
    // The bag's first device, set down on the farm; true when one was.
    bool PlaceDevice();
    // A crop seed from the bag into the nearest ready mound; true when one went in.
    bool Plant(const Screen& s);
    bool Harvest(const Screen& s);
    bool Gather(const Screen& s);
    // At the campfire set down in the farm, once a visit: the dishes that fill the stomach, as many as the bag's
    // mushrooms, leaves, moss, scales and hides allow, up to a day's meals ahead and while the bag has room; a ration
    // only when no dish can be made.
    bool Cook(const Screen& s, const Standing& me);

    // Whether the way goes on through the farm's teleport circle: for a dungeon run, or to buy food from the merchant
    // by the dungeon's entrance, once a visit.
    bool DungeonWanted(const Standing& me) const;

    Player& player_;
    Larder& larder_;
    Crafter crafter_;
    DungeonRunner dungeon_;
    Merchant merchant_;  // the first dungeon's, for food and seeds
    bool shoppedInDungeon_ = false;
    std::string lastScene_;
    bool visiting_ = false;
    bool everVisited_ = false;
    double nextVisit_ = 0.0;
    bool crafted_ = false;
    bool farmed_ = false;
    bool lookedForDevice_ = false;
    bool lookedForSeed_ = false;
    bool cooked_ = false;
    int farmSteps_ = 0;
    int farmTrips_ = 0;
    std::set<std::string> gathered_;  // the kinds of thing gathered from, each told once
    bool everPlanted_ = false;
    bool everHarvested_ = false;
    bool everPlaced_ = false;  // a campfire
    bool fireSeen_ = false;    // in the farm, on this visit
    bool fireInBag_ = false;
    std::set<std::string> placed_;  // the devices set down, each told once
    bool deviceMade_ = false;
    int sleeps_ = 0;
};

}  // namespace Bot
