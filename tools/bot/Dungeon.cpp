#include "tools/bot/Dungeon.h"

#include "tools/bot/Field.h"
#include "tools/bot/Journal.h"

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

bool Hurt(const Standing& me) {
    return me.maxHp > 0 && me.hp * 2 < me.maxHp;
}

}  // namespace

bool DungeonRunner::IsDungeon(const std::string& scene) {
    return scene == "TestDungeon" || scene.starts_with("Random");
}

bool DungeonRunner::Wanted(const Standing& me) const {
    return !conquered_ && me.level >= kFirstLevel && me.hp >= me.maxHp && player_.Seconds() >= nextTry_;
}

bool DungeonRunner::Step(const Screen& s, const Standing& me) {
    if (!IsDungeon(s.scene)) {
        inside_ = false;
        return false;
    }
    if (!inside_) {
        inside_ = true;
        leaving_ = false;
        doorTries_ = 0;
        walks_ = 0;
        steps_ = 0;
        gathers_ = 0;
        chests_ = 0;
        if (!entered_) Milestone(player_, "dungeon entered: the first dungeon, through the farm's teleport circle");
        entered_ = true;
    }
    // The master's fall is told in a toast.
    if (!conquered_ && s.Saying("This dungeon is cleared")) {
        conquered_ = true;
        fightingMaster_ = false;
        Milestone(player_, "dungeon conquered: its master beaten");
    }
    // Just after the master's fight its fall is told a moment later: that is waited for.
    if (fightingMaster_ && !conquered_ && ++waitedForMaster_ <= kMasterWaits) {
        player_.Wait(1);
        return true;
    }
    // Before going, what grows in the master's hall is gathered.
    if (conquered_ && gathers_ < kMostGathers) {
        for (const char* what : {"GlassCrystal", "ManaCrystal", "Mushroom"}) {
            const Thing* point = Nearest(s, what);
            if (!point || !Reachable(*point)) continue;
            ++gathers_;
            if (Choose(player_, *point, "interact_pickup_material", 4)) return true;
        }
    }
    // And the chests about it are opened: a lock's sum game and the loot are the player's own steps.
    if (conquered_ && !Hurt(me) && chests_ < kMostChests) {
        for (const Thing& t : s.things) {
            if (t.kind != "chest" || !Reachable(t)) continue;
            ++chests_;
            if (Choose(player_, t, "interact_open_chest", 4)) return true;
            break;
        }
    }
    if (!leaving_ && (Hurt(me) || conquered_)) {
        leaving_ = true;
        walks_ = 0;
        if (!conquered_) {
            nextTry_ = player_.Seconds() + kRetryAfter;
            Milestone(player_, "left the dungeon to rest, at " + std::to_string(me.hp) + " health");
        }
    }
    // What the master leaves is taken before going.
    if (const Thing* drop = Nearest(s, "drop")) {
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
    // The monsters first, the master last; each fight is the battle's own. One out of a tap's reach is walked to.
    const Thing* foe = nullptr;
    for (const Thing& t : s.things)
        if (t.kind == "npc" && t.name.starts_with("Field") && t.name != kMaster && t.x >= 0 && t.x < 540 && t.y >= 0 &&
            t.y < 960) {
            foe = &t;
            break;
        }
    if (!foe) foe = Nearest(s, kMaster);
    if (foe) {
        if (!Reachable(*foe)) {
            WalkTowards(player_, *foe);
            return true;
        }
        if (Choose(player_, *foe, "interact_battle", 3)) {
            if (foe->name == kMaster) {
                fightingMaster_ = true;
                waitedForMaster_ = 0;
            }
            return true;
        }
    }
    // Nothing to do in view: on north, where the halls lead to the master.
    if (++walks_ > kBlindWalks) {
        return GiveUp("found nothing more ahead in the dungeon; going home");
    }
    player_.Tap(270, 300);
    player_.Tap(270, 300);
    player_.Wait(3);
    return true;
}

bool DungeonRunner::GiveUp(const std::string& why) {
    leaving_ = true;
    walks_ = 0;
    nextTry_ = player_.Seconds() + kRetryAfter;
    Milestone(player_, why);
    return true;
}

bool DungeonRunner::Leave(const Screen& s) {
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
