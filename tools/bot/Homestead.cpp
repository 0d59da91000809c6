#include "tools/bot/Homestead.h"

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
// The campfire's soup fills a hungry stomach at once, from three mushrooms and two leaves.
constexpr const char* kSoup = "Soup of Patience";
constexpr int kMostCooked = 8;
// From two spicy and two strange mushrooms and a hide: a dish that keeps the cold off, for the blue dragon's ice world.
constexpr const char* kWarmDish = "Hot Pot-au-feu";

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
    if (HasDevice()) told.insert("device made");
    for (const std::string& what : gathered_) told.insert("gathered " + what);
}

void Homestead::GoOn(const std::set<std::string>& told) {
    everVisited_ = told.contains("homestead visited");
    everPlanted_ = told.contains("crop planted");
    everHarvested_ = told.contains("crop harvested");
    deviceMade_ = told.contains("device made");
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
    if (!crafted_) {
        crafted_ = true;
        if (const Widget* bench = s.Showing("Workbench")) {
            player_.Tap(*bench);
            player_.Wait(1);
            const std::string made = crafter_.CraftFromList();
            if (!made.empty()) crafted_ = false;  // perhaps something more
            deviceMade_ = deviceMade_ || made == "Campfire";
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
    if (Nearest(s, "CampFire")) everPlaced_ = true;
    if (!farmed_) {
        if (PlaceDevice() || Cook(s) || Harvest(s) || Plant(s) || Gather(s)) return true;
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
    const Widget* row = nullptr;
    for (const Widget& w : list.widgets)
        if (devices && !row && w.tappable && w.name == "IVItemNode") row = &w;
    if (row) {
        const std::string name = row->text;
        player_.Tap(*row);
        player_.Wait(0.5);
        // The first thing that could be set down shows how, the first time.
        if (TapThrough(player_, {"Place", "Place here"}, 4)) {
            if (!everPlaced_) Milestone(player_, "house device placed: " + name + ", in the farm");
            everPlaced_ = true;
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

bool Homestead::Cook(const Screen& s) {
    if (cooked_) return false;
    const Thing* fire = Nearest(s, "CampFire");
    if (!fire || !Reachable(*fire)) return false;
    cooked_ = true;
    if (!Choose(player_, *fire, "interact_use_device", 1)) return true;
    int soups = 0;
    int rations = 0;
    for (int i = 0; i < kMostCooked; ++i) {
        const std::string made = crafter_.CraftFromList({kSoup, "Ration", kWarmDish});
        if (made.empty()) break;
        ++(made == "Ration" ? rations : soups);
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
