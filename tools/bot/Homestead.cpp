#include "tools/bot/Homestead.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/bot/AdventurerRules.h"
#include "tools/bot/Field.h"
#include "tools/bot/Journal.h"

namespace Bot {
namespace {

// The homestead is built up past the first gate: the way there is not held up by it.
constexpr int kFirstLevel = 5;
// The things in the farm that are gathered from: a tree to fell and a mushroom patch, beyond its east fence.
constexpr const char* kGathered[] = {"Tree", "Mushroom"};
// A visit is made at most this often, in seconds, and at least once an hour, for the workbench, the campfire and
// the crops.
constexpr double kBetweenVisits = 600.0;
constexpr double kRoundEvery = 3600.0;
// Trips from the house to the farm on one visit.
constexpr int kFarmTrips = 2;
// Walks to the plots, whose mounds take seeds and whose crops ripen, and on across the farm to the gathering points.
constexpr int kPlotWalks = 2;
constexpr int kFarmWalks = 5;
// The campfire's dishes each fill a hungry stomach at once, as eight rations do, from five or six things that the
// map, the farm and the merchants give: the soup from three styptic mushrooms and two healing leaves, the sage's pie
// from strange mushrooms, ancient moss and a healing flower, the platter from fish scales, spicy mushrooms and
// leaves, and the Hot Pot-au-feu, which keeps the cold off for the blue dragon's ice world, from spicy and strange
// mushrooms and a hide. A ration, from two mushrooms and a leaf, fills a tenth of the stomach: it comes last.
constexpr const char* kCooked[] = {"Soup of Patience", "Sage's Pie", "Tatolaruka's Platter", "Hot Pot-au-feu",
                                   "Ration"};
constexpr int kMostCooked = 16;
// Dishes take a place in the bag each, where their mushrooms, leaves and scales take none: the fire cooks no more than
// a day's meals ahead, and leaves a few places free for what the fights drop.
constexpr int kDishesAhead = 6;
constexpr int kRoomLeft = 4;
constexpr const char* kRation = "Ration";
constexpr const char* kCampfire = "Campfire";

}  // namespace

bool Homestead::Step(const Screen& s, const Standing& me) {
    if (me.level < kFirstLevel) return false;
    if (!DungeonRunner::IsDungeon(s.scene))
        merchant_.LeftDungeon();
    else if (merchant_.TradeInDungeon(s, larder_))
        return true;
    else if (merchant_.TradedInDungeon())
        shoppedInDungeon_ = true;
    if (dungeon_.Step(s, me)) return true;
    // Home from a dungeon with what it gave: the workbench again.
    if (s.scene == "House" && DungeonRunner::IsDungeon(lastScene_)) crafted_ = false;
    lastScene_ = s.scene;
    if (s.scene == "House") return House(s, me);
    if (s.scene == "NewFarm") return Farm(s, me);
    return false;
}

void Homestead::Tell(std::set<std::string>& told) const {
    if (everVisited_) told.insert("homestead visited");
    if (everPlanted_) told.insert("crop planted");
    if (everHarvested_) told.insert("crop harvested");
    if (HasDevice()) told.insert("campfire");
    for (const std::string& what : gathered_) told.insert("gathered " + what);
}

void Homestead::GoOn(const std::set<std::string>& told) {
    everVisited_ = told.contains("homestead visited");
    everPlanted_ = told.contains("crop planted");
    everHarvested_ = told.contains("crop harvested");
    // An older note's "device made" may have been any device: the farm shows whether a campfire stands there.
    deviceMade_ = told.contains("campfire");
    for (const char* what : kGathered)
        if (told.contains(std::string("gathered ") + what)) gathered_.insert(what);
}

bool Homestead::Due(const Standing& me) const {
    return me.level >= kFirstLevel && player_.Seconds() >= nextVisit_ &&
           (!everVisited_ || dungeon_.Wanted(me) || Merchant::WantsToBuyFood(larder_) ||
            player_.Seconds() >= nextVisit_ - kBetweenVisits + kRoundEvery);
}

bool Homestead::DungeonWanted(const Standing& me) const {
    return dungeon_.Wanted(me) || (!shoppedInDungeon_ && Merchant::WantsToBuyFood(larder_));
}

bool Homestead::House(const Screen& s, const Standing& me) {
    if (!visiting_) {
        visiting_ = true;
        everVisited_ = true;
        crafted_ = false;
        farmed_ = false;
        farmSteps_ = 0;
        farmTrips_ = 0;
        lookedForDevice_ = false;
        fireSeen_ = false;
        fireInBag_ = false;
        lookedForSeed_ = false;
        cooked_ = false;
        shoppedInDungeon_ = false;
    }
    // Back from the dungeon hurt: a sleep, once the bed is free.
    if (me.maxHp > 0 && me.hp < me.maxHp) {
        if (const Widget* sleep = s.Showing("Sleep")) {
            player_.Tap(*sleep);
            player_.Wait(5);
            ++sleeps_;
            return true;
        }
    }
    // What the workbench makes waits to be taken into the bag: with no place free it would be lost.
    if (!crafted_ && me.room >= 0 && me.room < 2) crafted_ = true;
    if (!crafted_) {
        crafted_ = true;
        if (const Widget* bench = s.Showing("Workbench")) {
            player_.Tap(*bench);
            player_.Wait(1);
            const std::string made = crafter_.CraftFromList({}, !HasDevice());
            if (!made.empty()) crafted_ = false;  // perhaps something more
            deviceMade_ = deviceMade_ || made == kCampfire;
            if (const Widget* close = player_.Look().Named("CloseButton")) player_.Tap(*close);
            player_.Wait(0.5);
            return true;
        }
    }
    // To the farm for its round, and once more for the dungeon when home from it hurt and rested since.
    if ((!farmed_ || DungeonWanted(me)) && farmTrips_ < kFarmTrips) {
        if (const Widget* farm = s.Showing("To the farm")) {
            ++farmTrips_;
            farmSteps_ = 0;
            player_.Tap(*farm);
            player_.Wait(3);
            return true;
        }
    }
    // The visit is over: the house's way out to the map.
    visiting_ = false;
    nextVisit_ = player_.Seconds() + kBetweenVisits;
    return false;
}

bool Homestead::Farm(const Screen& s, const Standing& me) {
    if (!visiting_) {
        // Resumed on the farm, not on a visit: home, and out from there.
        if (const Widget* back = s.Named("BackButton")) player_.Tap(*back);
        player_.Wait(3);
        return true;
    }
    // A campfire standing in the farm, as one set down on an earlier day.
    if (Nearest(s, "CampFire")) everPlaced_ = fireSeen_ = true;
    if (!farmed_) {
        if (PlaceDevice() || Cook(s, me) || Harvest(s) || Plant(s) || Gather(s)) return true;
        // First to the plots beside the path, then across the farm to its far side, where the gathering points
        // stand.
        ++farmSteps_;
        if (farmSteps_ <= 2 * kPlotWalks + kFarmWalks) {
            const int x = farmSteps_ <= kPlotWalks ? 30 : 510;
            player_.Tap(x, 480);
            player_.Tap(x, 480);
            player_.Wait(4);
            return true;
        }
        farmed_ = true;
        farmSteps_ = 0;
        // A whole round of the farm without a campfire in it or in the bag: the one made went (into no bag, or with
        // a fight given up), and another is made.
        if (lookedForDevice_ && !fireSeen_ && !fireInBag_) deviceMade_ = everPlaced_ = false;
    }
    if (DungeonWanted(me)) {
        if (const Thing* circle = Nearest(s, "WarpRune")) {
            if (Choose(player_, *circle, "interact_warp", 5)) return true;
        }
        // The circle stands by the path near the house, back across the farm.
        if (++farmSteps_ <= 2 * (kPlotWalks + kFarmWalks)) {
            player_.Tap(30, 480);
            player_.Tap(30, 480);
            player_.Wait(4);
            return true;
        }
    }
    if (const Widget* back = s.Named("BackButton")) {
        player_.Tap(*back);
        player_.Wait(3);
        return true;
    }
    return false;
}

bool Homestead::PlaceDevice() {
    if (lookedForDevice_) return false;
    lookedForDevice_ = true;
    const Widget* bag = player_.Look().Named("InventoryButton");
    if (!bag) return false;
    player_.Tap(*bag);
    player_.Wait(1.5);
    // The bag's devices alone: whatever the list then shows can be set down.
    Screen list = player_.Look();
    const Widget* devices = list.Named("PuttableButton");
    if (devices) {
        player_.Tap(*devices);
        player_.Wait(1);
        list = player_.Look();
    }
    // A campfire first, which cooks the food; else the first device in the list.
    const Widget* row = nullptr;
    for (const Widget& w : list.widgets)
        if (devices && w.tappable && w.name == "IVItemNode" &&
            (!row || (w.text.starts_with(kCampfire) && !row->text.starts_with(kCampfire))))
            row = &w;
    if (row) {
        const std::string name = row->text;
        fireInBag_ = name.starts_with(kCampfire);
        player_.Tap(*row);
        player_.Wait(0.5);
        // The first thing that could be set down shows how, the first time.
        if (TapThrough(player_, {"Place", "Place here"}, 4)) {
            if (!placed_.contains(name)) Milestone(player_, "house device placed: " + name + ", in the farm");
            placed_.insert(name);
            everPlaced_ = everPlaced_ || name.starts_with(kCampfire);
        }
    }
    // The bag is left showing everything again, as the other looks into it expect.
    if (const Widget* all = player_.Look().Named("AllButton")) {
        player_.Tap(*all);
        player_.Wait(0.5);
    }
    if (const Widget* close = player_.Look().Named("IVCloseButton")) player_.Tap(*close);
    player_.Wait(0.5);
    return true;
}

bool Homestead::Harvest(const Screen& s) {
    const Thing* ripe = NearestStarting(s, "Mature");
    if (!ripe) return false;
    const std::string crop = ripe->name.substr(6);
    if (!Choose(player_, *ripe, "interact_harvest", 3)) return false;
    // The crop and its seeds wait to be taken: the loot's own steps take them.
    if (!everHarvested_) Milestone(player_, "harvested: " + crop);
    everHarvested_ = true;
    return true;
}

bool Homestead::Plant(const Screen& s) {
    if (lookedForSeed_) return false;
    const Thing* mound = Nearest(s, "DirtMound");
    if (!mound) return false;
    lookedForSeed_ = true;
    if (!Choose(player_, *mound, "interact_plant", 3)) return true;
    // The mound lists the seeds the bag holds.
    const Screen seeds = player_.Look();
    const Widget* seed = nullptr;
    for (const Widget& w : seeds.widgets)
        if (w.tappable && w.text.ends_with(" seeds")) seed = &w;
    if (!seed) {
        if (const Widget* close = seeds.Named("CloseButton")) player_.Tap(*close);
        if (const Widget* close = seeds.Named("IVCloseButton")) player_.Tap(*close);
        player_.Wait(0.5);
        return true;
    }
    const std::string name = seed->text;
    player_.Tap(*seed);
    player_.Wait(0.5);
    if (TapThrough(player_, {"Plant"}, 3)) {
        if (!everPlanted_) Milestone(player_, "crop planted: " + name + ", in the farm");
        everPlanted_ = true;
        lookedForSeed_ = false;  // the next mound may take another
    }
    return true;
}

namespace {

// How many dishes the fire cooks for a bag that holds so many with so many places free (-1: unread).
int CookedAhead(int dishes, int room) {
    const int free = room < 0 ? kMostCooked : room - kRoomLeft;
    return std::clamp(std::min(kDishesAhead - dishes, free), 0, kMostCooked);
}

}  // namespace

bool Homestead::Cook(const Screen& s, const Standing& me) {
    if (cooked_) return false;
    const Thing* fire = Nearest(s, "CampFire");
    if (!fire || !Reachable(*fire)) return false;
    cooked_ = true;
    const int most = CookedAhead(larder_.dishes, me.room);
    if (most == 0) return false;
    if (!Choose(player_, *fire, "interact_use_device", 1)) return true;
    int soups = 0;
    int rations = 0;
    // The dishes first; a ration, which takes a place for a tenth of what a dish fills, only with no dish made.
    std::vector<std::string> dishes(std::begin(kCooked), std::end(kCooked));
    std::erase(dishes, kRation);
    // At the blue dragon's level the dish against the cold comes before those that only fill.
    if (me.level == Rules::kDragonGate) std::ranges::rotate(dishes, std::ranges::find(dishes, Rules::kWarmDish));
    for (int i = 0; i < most; ++i) {
        std::string made = crafter_.CraftFromList(dishes);
        if (made.empty() && soups == 0 && larder_.dishes == 0) made = crafter_.CraftFromList({kRation});
        if (made.empty()) break;
        ++(made == kRation ? rations : soups);
    }
    // The cooking window, then the campfire's menu.
    for (int i = 0; i < 2; ++i)
        if (const Widget* close = player_.Look().Named("CloseButton")) {
            player_.Tap(*close);
            player_.Wait(0.5);
        }
    larder_.dishes += soups;
    larder_.rations += rations;
    if (soups + rations > 0)
        Milestone(player_, "cooked at the campfire: " + std::to_string(soups) + " dishes, " + std::to_string(rations) +
                               " rations");
    return true;
}

bool Homestead::Gather(const Screen& s) {
    for (const char* what : kGathered) {
        const Thing* point = Nearest(s, what);
        if (!point) continue;
        if (!Choose(player_, *point, "interact_pickup_material", 4)) continue;
        if (gathered_.insert(what).second) Milestone(player_, std::string("gathered: the farm's ") + what);
        return true;
    }
    return false;
}

}  // namespace Bot
