#include "tools/bot/Dungeon.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "tools/bot/Field.h"
#include "tools/bot/Journal.h"
#include "tools/bot/Tactics.h"

namespace Bot {
namespace {

// The first dungeon is for a player past the first gate, whose sword and skills take its master.
constexpr int kFirstLevel = 5;
constexpr const char* kMaster = "FieldFallenGuardian";
// Taps on the locked door before it is given up for this run.
constexpr int kDoorTries = 6;
// Walks north without anything in view before the run turns home.
constexpr int kBlindWalks = 12;
// Looks after the master's fight that wait for the word of its fall, and tries at gathering once it has fallen.
constexpr int kMasterWaits = 8;
constexpr int kMostGathers = 4;
constexpr int kMostChests = 4;
// Steps of a run, walks and fights, before it is given up as lost.
constexpr int kMostSteps = 150;
// After a run broken off, the next waits this long.
constexpr double kRetryAfter = 600.0;
// Tries at breaking a map dungeon's crystals on one visit.
constexpr int kMostCrystals = 20;
// Tries at taking what lies on a dungeon's floor, on one run.
constexpr int kMostDrops = 12;
// The game time a visit to a map dungeon may take at most.
constexpr double kLongestVisit = 1800.0;
// Fights begun on one visit to a map dungeon, whose rooms hold a few monsters each.
constexpr int kMostBattles = 16;

// A master run from is not met again for this long.
constexpr double kMasterAgainAfter = 7200.0;
// The strike skill's cost in will.
constexpr int kStrikeWill = 3;

bool Hurt(const Standing& me) {
    return me.maxHp > 0 && me.hp * 2 < me.maxHp;
}

}  // namespace

bool HoldsSlimes(const std::string& name) {
    static constexpr std::string_view kLastWords[] = {
        // a cave's
        "Cavern", "Grotto", "Hollow", "Den", "Burrow", "Mine", "Tunnels", "Deeps", "Pit", "Lair",
        // a forest's
        "Woods", "Thicket", "Grove", "Wilds", "Glade", "Forest", "Weald", "Copse", "Tangle", "Bramble"};
    const std::string_view shown = std::string_view(name).substr(0, name.find(" LV."));
    const std::string_view last = shown.substr(shown.rfind(' ') == std::string_view::npos ? 0 : shown.rfind(' ') + 1);
    return std::find(std::begin(kLastWords), std::end(kLastWords), last) != std::end(kLastWords);
}

std::optional<double> EntranceWorth(int level, int toNext, int strength, int maxHp, int will, int dungeonLevel,
                                    const std::string& label) {
    constexpr int kFirstMapLevel = 5;
    constexpr double kWorth = 12.0;
    if (level < kFirstMapLevel || toNext > 0 || (level + 1) % 5 == 0 || HoldsSlimes(label)) return std::nullopt;
    // Unread, it is taken for one of the player's own level, as most that stand about are.
    const int at = dungeonLevel > 0 ? dungeonLevel : level;
    // A master below the player's level takes it through nothing.
    if (at + 1 < level) return std::nullopt;
    // Its strongest common monster, two levels above it, fought with the sword alone, must be beaten on half the
    // health, for there is no way round them.
    const FoeSeen monster{at + 2, 0, FoeSeen::Gift::none, false};
    if (!Fight(monster, strength, kStrikeWill).Winnable(maxHp / 2, maxHp, 0)) return std::nullopt;
    const FoeSeen master{at + 1, 1, FoeSeen::Gift::quick};
    if (!Fight(master, strength, kStrikeWill).Winnable(maxHp, maxHp, will)) return std::nullopt;
    // One a level below the player's has a master of the player's level only half the time.
    if (dungeonLevel <= 0) return kWorth / 4;
    return dungeonLevel >= level ? kWorth : kWorth / 2;
}

bool DungeonRunner::IsMapDungeon(const std::string& scene) {
    return scene.starts_with("Random");
}

bool DungeonRunner::IsDungeon(const std::string& scene) {
    return scene == "TestDungeon" || scene.starts_with("Random");
}

bool DungeonRunner::Wanted(const Standing& me) const {
    return !firstConquered_ && me.level >= kFirstLevel && me.hp >= me.maxHp && player_.Seconds() >= nextTry_;
}

bool DungeonRunner::Step(const Screen& s, const Standing& me) {
    if (!IsDungeon(s.scene)) {
        inside_ = false;
        return false;
    }
    if (!inside_) {
        inside_ = true;
        onMap_ = IsMapDungeon(s.scene);
        enteredAt_ = player_.Seconds();
        cleared_ = false;
        crystals_ = 0;
        battles_ = 0;
        drops_ = 0;
        used_.clear();
        broken_ = 0;
        if (onMap_) {
            name_ = s.Shown("FieldName") ? s.Shown("FieldName")->text : s.scene;
            Milestone(player_, "map dungeon entered: " + name_ + ", at level " + std::to_string(me.level) + " with " +
                                   std::to_string(me.hp) + " of " + std::to_string(me.maxHp) + " health");
        }
        leaving_ = false;
        fightingMaster_ = false;
        doorTries_ = 0;
        walks_ = 0;
        steps_ = 0;
        gathers_ = 0;
        chests_ = 0;
        metFoe_ = false;
        if (!entered_ && !onMap_)
            Milestone(player_, "dungeon entered: the first dungeon, through the farm's teleport circle");
        entered_ = entered_ || !onMap_;
        if (const auto ran = ranFrom_.find(name_);
            onMap_ && ran != ranFrom_.end() && player_.Seconds() - ran->second < kMasterAgainAfter)
            return GiveUp("its master was run from not long ago; leaving");
    }
    // However it goes, a visit to a map dungeon ends after a while: back the way in, and out.
    if (onMap_ && player_.Seconds() - enteredAt_ > kLongestVisit) {
        if (const Widget* map = s.Showing("Back to the world map")) {
            player_.Tap(*map);
            player_.Wait(3);
            return true;
        }
        if (const Widget* back = s.Named("BackButton")) player_.Tap(*back);
        player_.Wait(1);
        return true;
    }
    // The first dungeon is beaten once; a map dungeon on each visit.
    bool& conquered = onMap_ ? cleared_ : firstConquered_;
    // The master's fall is told in a toast.
    if (!conquered && (masterDown_ || s.Saying("This dungeon is cleared"))) {
        masterDown_ = false;
        conquered = true;
        fightingMaster_ = false;
        Milestone(player_, onMap_
                               ? "map dungeon cleared: " + name_ + ", its master beaten, " + std::to_string(broken_) +
                                     " crystals broken, " + std::to_string(used_.size()) + " doorways gone through"
                               : "dungeon conquered: its master beaten");
        if (onMap_) ++mapCleared_;
    }
    // Just after the master's fight its fall is told a moment later: that is waited for.
    if (fightingMaster_ && !conquered && ++waitedForMaster_ <= kMasterWaits) {
        player_.Wait(1);
        return true;
    }
    // A fight run from, the master's or another that could not be won: a map dungeon waits for a stronger player,
    // the first dungeon for a rested one.
    if (ranAway_ && !leaving_) {
        ranAway_ = false;
        fightingMaster_ = false;
        if (!onMap_) return GiveUp("ran from a fight in the dungeon, at " + std::to_string(me.hp) + " health; resting");
        ranFrom_[name_] = player_.Seconds();
        return GiveUp("ran from a fight in " + name_ + ", at " + std::to_string(me.hp) + " health; leaving");
    }
    ranAway_ = false;
    // Before going, what grows in the master's hall is gathered.
    if (conquered && gathers_ < kMostGathers) {
        for (const char* what : {"GlassCrystal", "ManaCrystal", "Mushroom"}) {
            const Thing* point = Nearest(s, what);
            if (!point || !Reachable(*point)) continue;
            ++gathers_;
            if (Choose(player_, *point, "interact_pickup_material", 4)) return true;
        }
    }
    // And the chests about it are opened: a lock's sum game and the loot are the player's own steps.
    if (conquered && !Hurt(me) && chests_ < kMostChests) {
        for (const Thing& t : s.things) {
            if (t.kind != "chest" || !Reachable(t)) continue;
            ++chests_;
            if (Choose(player_, t, "interact_open_chest", 4)) return true;
            break;
        }
    }
    if (!leaving_ && (Hurt(me) || conquered)) {
        leaving_ = true;
        walks_ = 0;
        if (!conquered) {
            nextTry_ = player_.Seconds() + kRetryAfter;
            Milestone(player_, "left the dungeon to rest, at " + std::to_string(me.hp) + " health");
        }
    }
    // What the master leaves is taken before going; one that a few tries do not reach, as in a fire, is left.
    if (const Thing* drop = Nearest(s, "drop"); drop && drops_ < kMostDrops) {
        ++drops_;
        if (!Reachable(*drop)) {
            WalkTowards(player_, *drop);
            return true;
        }
        player_.Tap(*drop);
        player_.Wait(1);
        return true;
    }
    if (leaving_) return Leave(s);
    if (++steps_ > kMostSteps) {
        return GiveUp("found no way to the dungeon's master; going home");
    }
    // The locked door on the way, before whatever shows beyond it: its lock is picked in the sum game that its menu
    // opens, and it is gone once open.
    if (const Thing* door = Nearest(s, "LockableDoor"); door && doorTries_ < kDoorTries) {
        if (!Reachable(*door)) {
            WalkTowards(player_, *door);
            return true;
        }
        ++doorTries_;
        if (Choose(player_, *door, "interact_unlock", 4)) return true;
    }
    // Each crystal broken weakens a map dungeon's master, and two stand in its own hall: those in view are broken
    // before any fight is begun.
    if (const Thing* crystal = Nearest(s, "DungeonCrystal"); onMap_ && crystal && crystals_ < kMostCrystals) {
        ++crystals_;
        if (!Reachable(*crystal)) {
            WalkTowards(player_, *crystal);
            return true;
        }
        if (Choose(player_, *crystal, "interact_dump", 2)) {
            ++broken_;
            return true;
        }
    }
    // The monsters first, the master last; each fight is the battle's own. One out of a tap's reach is walked to.
    const Thing* foe = nullptr;
    for (const Thing& t : s.things)
        if (t.kind == "npc" && t.name.starts_with("Field") && t.name != kMaster && t.x >= 0 && t.x < 540 && t.y >= 0 &&
            t.y < 960) {
            foe = &t;
            break;
        }
    if (!foe) foe = Nearest(s, kMaster);
    // In a map dungeon, whose master waits in one of the rooms, a fight is begun only in good health.
    if (foe && onMap_ && me.maxHp > 0 && me.hp * 10 < me.maxHp * 6 && !leaving_) {
        leaving_ = true;
        walks_ = 0;
        Milestone(player_, "left the dungeon to rest, at " + std::to_string(me.hp) + " health");
        return true;
    }
    if (foe) {
        metFoe_ = true;
        if (!Reachable(*foe)) {
            WalkTowards(player_, *foe);
            return true;
        }
        // A fight run from comes back at each look: a map dungeon's run ends after a few too many.
        if (onMap_ && ++battles_ > kMostBattles) return GiveUp("fought too long in the dungeon; leaving");
        if (Choose(player_, *foe, "interact_battle", 3)) {
            if (foe->name == kMaster) {
                fightingMaster_ = true;
                waitedForMaster_ = 0;
            }
            return true;
        }
    }
    // A map dungeon's rooms are joined by doorways: the next one not yet gone through.
    if (onMap_) {
        if (WayOn(s)) return true;
        return GiveUp("went through every doorway of the dungeon; leaving");
    }
    // Nothing to do in view: on north, where the halls lead to the master.
    if (++walks_ > kBlindWalks) {
        if (!metFoe_) {
            // A whole way in without a monster: all of them and the master were beaten on an earlier day, and the
            // dungeon, whose monsters do not come back, is not visited again.
            conquered = true;
            leaving_ = true;
            walks_ = 0;
            Milestone(player_, "the dungeon stands empty, beaten before; going home for good");
            return true;
        }
        return GiveUp("found nothing more ahead in the dungeon; going home");
    }
    player_.Tap(270, 300);
    player_.Tap(270, 300);
    player_.Wait(3);
    return true;
}

void DungeonRunner::FightOver(bool won, bool master) {
    if (!inside_) return;
    masterDown_ = masterDown_ || (won && master);
    ranAway_ = !won;
}

bool DungeonRunner::GiveUp(const std::string& why) {
    leaving_ = true;
    walks_ = 0;
    nextTry_ = player_.Seconds() + kRetryAfter;
    Milestone(player_, why);
    return true;
}

bool DungeonRunner::WayOn(const Screen& s) {
    // The side rooms first, with their crystals, then on north to the master; south leads back.
    const Thing* way = nullptr;
    int rank = 0;
    for (const Thing& t : s.things) {
        if (t.kind != "move_point" || used_.contains(t.name)) continue;
        const int r = t.name.ends_with("_east")    ? 0
                      : t.name.ends_with("_west")  ? 1
                      : t.name.ends_with("_north") ? 2
                                                   : 3;
        if (!way || r < rank) {
            way = &t;
            rank = r;
        }
    }
    if (!way) return false;
    if (!Reachable(*way)) {
        // One that the walks do not bring within a tap's reach is passed by.
        if (++walks_ > kBlindWalks) {
            used_.insert(way->name);
            walks_ = 0;
        }
        WalkTowards(player_, *way);
        return true;
    }
    used_.insert(way->name);
    walks_ = 0;
    Choose(player_, *way, "interact_use_move_point", 4);
    return true;
}

bool DungeonRunner::Leave(const Screen& s) {
    if (onMap_) {
        // By its exit room, with what the dungeon gave; else back the way in, leaving that behind.
        if (const Widget* map = s.Showing("Back to the world map")) {
            player_.Tap(*map);
            player_.Wait(3);
            return true;
        }
        if (const Thing* exit = NearestStarting(s, "spot_exit"); exit && walks_ < 2 * kBlindWalks) {
            if (!Reachable(*exit)) {
                ++walks_;
                WalkTowards(player_, *exit);
                return true;
            }
            if (Choose(player_, *exit, "interact_exit", 2)) return true;
        }
        // Hurt, it goes back at once; with the master beaten, it looks for the exit room on through the doorways.
        if (cleared_ && ++steps_ <= kMostSteps && WayOn(s)) return true;
        if (const Widget* back = s.Named("BackButton")) player_.Tap(*back);
        player_.Wait(1);
        return true;
    }
    if (const Widget* home = s.Named("HomeButton")) {
        player_.Tap(*home);
        player_.Wait(3);
        return true;
    }
    if (const Thing* stairs = Nearest(s, "StairsUp")) {
        if (!Reachable(*stairs)) {
            WalkTowards(player_, *stairs);
            return true;
        }
        if (Choose(player_, *stairs, "interact_exit", 3)) return true;
    }
    // No stairs in view: back the way in, south.
    if (++walks_ > 2 * kBlindWalks) {
        if (const Widget* back = s.Named("BackButton")) player_.Tap(*back);
        player_.Wait(1);
        return true;
    }
    player_.Tap(270, 780);
    player_.Tap(270, 780);
    player_.Wait(3);
    return true;
}

}  // namespace Bot
