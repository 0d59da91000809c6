#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tools/bot/Adventurer.h"
#include "tools/bot/AdventurerRules.h"
#include "tools/bot/Reach.h"
#include "tools/bot/Tactics.h"

namespace Bot {

using namespace Rules;

namespace {

// Where the labels of things out of view wait.
constexpr int kLabelsAside = 456;
// A look round turns the view a sixteenth at a time, with a drag of 75 dots along a row below the figure.
constexpr int kTurnSteps = 16;
constexpr int kTurnDrag = 75;
constexpr int kTurnRow = 680;
// The first leg of a walk into streets not yet seen.
constexpr double kExploreLeg = 600.0;
// Taps on a thing to gather before it is left, and the most things gathered on the map.
constexpr int kMaterialTaps = 6;
constexpr int kMostGathered = 24;

// What is worth walking to: enemies, the summoned gate boss, what a fight dropped, chests, the house to rest in,
// the travelling merchants and what grows or lies on the map to gather.
bool Wanted(const std::string& name) {
    return name == "enemy" || name == "level_boss" || name == kDrop || name == kChest || name == "house" ||
           name == "npc" || name == kMaterial || name == kEntrance;
}

// The label that stands just above a thing on the map. Labels of things out of view wait just above the figure,
// where they cannot be told from the label of a thing at its feet: those are read from further off.
const Widget* LabelOver(const Screen& s, const Thing& t) {
    const Widget* best = nullptr;
    // A dungeon's entrance stands taller than a monster.
    const int highest = t.name == kEntrance ? 200 : 90;
    for (const Widget& w : s.widgets) {
        if (w.name != "HUDText" || (w.x == kFigureX && w.y == kLabelsAside)) continue;
        if (std::abs(w.x - t.x) > 20 || t.y - w.y < 5 || t.y - w.y > highest) continue;
        if (!best || std::abs(t.y - w.y - 30) < std::abs(t.y - best->y - 30)) best = &w;
    }
    return best;
}

// What a fight costs beside the walk to it, in metres of walking: the fight, the drop it leaves and the rest that
// the health it took asks for.
constexpr double kFightAside = 100.0;
// Taps from afar that start nothing before the thing is walked up to.
constexpr int kFarTaps = 2;
// A view tilted less than this below the horizon reaches down the streets, past the player's reach.
constexpr double kLowView = 20.0;
// The picture's rows for a metre at a metre from the camera; a thing's feet are where the look gives it.
constexpr double kFocal = 1319.0;

// The thing on the picture that stands where the known one was seen.
template <class KnownThing>
const Thing* OnPicture(const Screen& s, const KnownThing& k, const View& view, const Spot& here) {
    for (const Thing& t : s.things) {
        if (t.name != k.name || t.x < 0 || t.x > 539 || t.y < 0 || t.y > 959) continue;
        const Spot at = SeenAt(t, view);
        if (Between({here.north + at.north, here.east + at.east}, k.at) <= kSameThing) return &t;
    }
    return nullptr;
}

std::optional<int> LevelIn(const std::string& text) {
    const auto at = text.rfind("LV.");
    if (at == std::string::npos) return std::nullopt;
    return std::atoi(text.c_str() + at + 3);
}

}  // namespace

bool Adventurer::Hunt(const Screen& s) {
    Known* target = Target();
    if (!target) return false;
    activity_ = target->name == "enemy"        ? "walking to monsters"
                : target->name == kChest       ? "walking to chests"
                : target->name == "level_boss" ? "walking to the gate boss"
                : target->name == kEntrance    ? "walking to dungeon entrances"
                : target->name == "npc"        ? "walking to merchants"
                : target->name == kMaterial    ? "walking to things to gather"
                                               : "walking to drops";
    if (target->id != targetId_) {
        targetId_ = target->id;
        tapsOnTarget_ = 0;
        std::fprintf(stderr, "bot: makes for the %s LV.%d %.0f m off\n", target->name.c_str(), target->level,
                     Between(here_, target->at));
    }
    const double off = Between(here_, target->at);
    const Thing* shown = OnPicture(s, *target, view_, here_);
    // Tapped from afar and gone from the picture since: fought, opened or taken.
    if (!shown && target->farTaps > 0) {
        Forget(target->id);
        return true;
    }
    // Below level 11 everything is walked up to.
    const double reach = level_ >= kPacedFrom ? TapReach(target->name) : kReach;
    const bool far = off > kReach;
    // From afar, between the status panel and the buttons.
    const bool clear = shown && shown->x >= 10 && shown->x < 530 && shown->y >= 150 && shown->y < 800;
    if (far && !(clear && off <= reach && target->farTaps < kFarTaps)) {
        // Within the player's reach but out of the picture: the view turns towards it, once; still out of a view
        // that reaches down the streets, it is gone.
        if (!shown && off <= reach && !target->faced) {
            target->faced = true;
            activity_ = "looking round";
            if (Face(target->at) && view_.pitch < kLowView && !OnPicture(player_.Look(), *target, view_, here_)) {
                std::fprintf(stderr, "bot: the %s %.0f m off is gone from the view turned towards it\n",
                             target->name.c_str(), off);
                Forget(target->id);
            }
            return true;
        }
        // A thing that keeps its distance however far the player walks to it, as one seen wrongly from afar, is
        // left behind for a good while.
        if (target->firstOff < 0.0) target->firstOff = off;
        target->walked += std::min(off, kStride);
        if (target->walked > 4.0 * (target->firstOff + kStride)) {
            std::fprintf(stderr, "bot: the %s keeps %.0f m off after %.0f m of walking; left\n", target->name.c_str(),
                         off, target->walked);
            target->leftUntil = player_.Seconds() + 900;
            return true;
        }
        const double before = player_.Seconds();
        // Only as far as the reach asks: what is within it is tapped from where the player stands.
        const double step = target->farTaps < kFarTaps && off > reach ? (off - reach + kReach) / off : 1.0;
        Walk((target->at.north - here_.north) * step, (target->at.east - here_.east) * step);
        target->spent += player_.Seconds() - before;
        return true;
    }
    if (shown) {
        const Thing& t = *shown;
        if (target->name == kMaterial && tapsOnTarget_ == 0) ++gathered_;
        if (far) {
            ++target->farTaps;
        } else if (++tapsOnTarget_ > (target->name == kMaterial ? kMaterialTaps : 3)) {
            // Taps that start nothing: whatever stands there is left behind for a while.
            std::fprintf(stderr, "bot: the %s there answers no tap; walking on\n", target->name.c_str());
            target->leftUntil = player_.Seconds() + 600;
            return true;
        }
        if (target->name == "level_boss") fightingBoss_ = true;
        if (target->name == "house") wantsSleep_ = wantsSleep_ || Weak();
        if (target->name == kEntrance && hp_ * 10 < maxHp_ * 8) {
            // A dungeon is gone into rested: a sleep in the house first, planted here.
            wantsSleep_ = true;
            return true;
        }
        if (target->name == kEntrance) {
            // Its panel opens, to be entered; whatever comes of it, the entrance waits a good while.
            entering_ = true;
            target->leftUntil = player_.Seconds() + 1800;
        }
        if (far) {
            // Afar, a little above its feet, into the round that takes the taps on it.
            player_.Tap(t.x, t.y - static_cast<int>(std::lround(kFocal / std::max(t.distance, 1.0))));
        } else {
            player_.Tap(t);
        }
        player_.Wait(1);
        return true;
    }
    // Tapped and gone: opened, taken or fought.
    if (tapsOnTarget_ > 0) {
        Forget(target->id);
        return true;
    }
    // Gone from where it stood.
    ledger_.Spend("(of the walks above) to things gone when reached", target->spent);
    double nearest = 1e9;
    for (const Thing& t : s.things) {
        if (t.name != target->name) continue;
        const Spot at = SeenAt(t, view_);
        nearest = std::min(nearest, Between({here_.north + at.north, here_.east + at.east}, target->at));
    }
    std::fprintf(stderr,
                 "bot: the %s is gone from where it was seen %.0f s before, %.0f m off; the nearest like it is %.0f m "
                 "from there\n",
                 target->name.c_str(), player_.Seconds() - target->seenAt, target->seenOff, nearest);
    Forget(target->id);
    return true;
}

Adventurer::Known* Adventurer::Target() {
    Known* best = nullptr;
    double bestCost = 0.0;
    for (Known& k : known_) {
        if (k.leftUntil > player_.Seconds()) continue;
        const std::optional<double> cost = Cost(k);
        if (!cost) continue;
        if (!best || *cost < bestCost) {
            best = &k;
            bestCost = *cost;
        }
    }
    return best;
}

std::optional<double> Adventurer::Cost(const Known& k) const {
    const double length = Between(here_, k.at);
    // The house only to rest in; the boss, once summoned, before anything else.
    if (k.name == "house") return std::nullopt;
    if (k.name == "level_boss") return summoned_ ? std::optional<double>(length - 1e6) : std::nullopt;
    // Loot only while the bag has room for it.
    if ((k.name == kDrop || k.name == kChest) && bagFull_) return std::nullopt;
    // What is within the player's reach is tapped from where it stands: only the rest of the way is walked, and of
    // two things as dear the nearer goes first.
    // Below level 11, where the walks between fights are short, a walk is weighed by its length and the experience
    // at its end alone.
    const bool paced = level_ >= kPacedFrom;
    const double walk = paced ? std::max(0.0, length - TapReach(k.name) + kReach) + length / 100.0 : length;
    const double aside = paced ? kFightAside : 0.0;
    // Something to gather past the first gate, until the homestead has a device; a merchant while the bag is short
    // of food or crowded: it buys what the bag spares and sells food. A visit to either is weighed as a fight that
    // gives 2 is. One seen only far off was mostly gone when reached (a merchant travels on; in 12 game hours from
    // level 11, some 260 walks to them found nothing there, half of them to ones seen 235 to 514 m off): those are
    // walked to once seen near.
    constexpr double kSeenNear = 150.0;
    if (paced && (k.name == kMaterial || k.name == "npc") && k.seenOff > kSeenNear) return std::nullopt;
    if (k.name == kMaterial)
        return level_ >= 5 && !homestead_.HasDevice() && gathered_ < kMostGathered
                   ? std::optional<double>((walk + aside) / 2.0)
                   : std::nullopt;
    if (k.name == "npc")
        return merchant_.Worth(k.at, level_, larder_, bagRoom_ > 0 && bagCount_ > bagRoom_ - kRoomCleared)
                   ? std::optional<double>((walk + aside) / 2.0)
                   : std::nullopt;
    // Past the first gate the chests give mostly weapons that the bag throws away again (some seventeen an hour),
    // and loot far off is worth as little a walk as the weakest fight.
    const bool pastGate = level_ >= 5;
    if (k.name == kDrop) return walk / (pastGate ? 1.5 : 4.0);
    // A chest is weighed as a fight that gives 1 is.
    if (k.name == kChest) return pastGate ? walk + aside : walk / 3.0;
    const int toNext = nextExp_.value_or(1);
    if (k.name == kEntrance) return EntranceCost(k, length, toNext);
    // Unread from afar: below the top worth a walk at a fair guess; at the top, where only a few will do, the walk
    // goes on into new streets, whose enemies stand at the player's level, reading the labels as they come near.
    if (k.level == 0) return toNext <= 0 ? std::nullopt : std::optional<double>((walk + aside) / 2.0);
    if (Avoided(k.kind, k.level)) return std::nullopt;
    const int blow = k.hard && level_ >= kHardFromLevel ? Blow() * kCutThrough / 100 : Blow();
    if (WorthFleeing(level_, toNext, k.level, k.crowned, blow) && !Dares(k.level, k.crowned, blow)) return std::nullopt;
    if (k.hard && level_ >= kHardFromLevel && BlowsFor(k.level, blow) > kHardBlows) return std::nullopt;
    if (toNext <= 0) return walk / 4.0;
    // Below the top, a fight whose blows (twice the enemy's level, twice that again for a crowned one's gift) would
    // take the health that is left waits for a rest: lost, it costs a fifth of the stomach and things from the bag.
    const int attack = 2 * k.level * (k.crowned ? 2 : 1);
    if (paced && maxHp_ > 0 && (BlowsFor(k.level, blow) - 1) * attack >= hp_ - maxHp_ / 10) return std::nullopt;
    // Below the top, a crowned enemy, which fights with a gift of its own, only once the weapon fells it in three
    // blows; it gives half as much again.
    constexpr int kCrownedBlows = 3;
    if (k.crowned && BlowsFor(k.level, blow) > kCrownedBlows) return std::nullopt;
    // Each fight costs about as much again as a walk of some 100 m, whatever it gives (the fight, its drop, the
    // health it takes): a fight that gives more is worth the longer walk.
    return (walk + aside) / ExperienceFor(level_, k.level, k.crowned);
}

std::optional<double> Adventurer::EntranceCost(const Known& k, double length, int toNext) const {
    // Entered rested and fed, and only where the dungeon's own reckoning finds it worth the walk: a master's fight
    // lost costs things from the bag.
    if (k.cleared || hungry_ || Weak()) return std::nullopt;
    const std::optional<double> worth = EntranceWorth(level_, toNext, Blow(), maxHp_, wp_, k.level, k.label);
    if (!worth) return std::nullopt;
    return length / *worth;
}

bool Adventurer::Dares(int enemyLevel, bool crowned, int blow) const {
    return Bot::Dares(level_, nextExp_.value_or(1), enemyLevel, crowned, blow, hp_, maxHp_);
}

void Adventurer::Forget(int id) {
    std::erase_if(known_, [id](const Known& k) { return k.id == id; });
}

void Adventurer::Sight(const Screen& s) {
    // The view's tilt, from what stands on the ground afar: a drag that a closing window took leaves it as it was.
    std::vector<double> pitches;
    for (const Thing& t : s.things)
        if (t.kind == "MapObj" && t.distance > 80.0)
            if (auto pitch = PitchOf(t)) pitches.push_back(*pitch);
    if (!pitches.empty()) {
        std::nth_element(pitches.begin(), pitches.begin() + static_cast<long>(pitches.size() / 2), pitches.end());
        view_.pitch = pitches[pitches.size() / 2];
    }
    for (const Thing& t : s.things) {
        if (!Wanted(t.name) || t.x < 0 || t.x > 539 || t.y < 0 || t.y > 959) continue;
        const Spot rel = SeenAt(t, view_);
        const Spot at{here_.north + rel.north, here_.east + rel.east};
        auto same = std::find_if(known_.begin(), known_.end(),
                                 [&](const Known& k) { return k.name == t.name && Between(k.at, at) < kSameThing; });
        if (same == known_.end()) {
            known_.push_back({nextId_++, t.name, at});
            same = known_.end() - 1;
        }
        same->at = at;
        same->seenAt = player_.Seconds();
        same->seenOff = Between(rel, {});
        if (t.name == kEntrance) {
            // Its label names the dungeon, its level and whether it is beaten.
            if (const Widget* label = LabelOver(s, t)) {
                same->label = label->text.substr(0, label->text.find('\n'));
                if (auto lv = LevelIn(same->label)) same->level = *lv;
                same->cleared = label->text.find("Cleared") != std::string::npos ||
                                label->text.find("Conquered") != std::string::npos;
            }
            continue;
        }
        if (t.name != "enemy") continue;
        // The label over an enemy names its level, with a crown for a crowned one.
        if (const Widget* label = LabelOver(s, t)) {
            if (auto lv = LevelIn(label->text)) same->level = *lv;
            same->kind = KindIn(label->text);
            same->crowned = label->text.find("crown") != std::string::npos;
            same->hard = HardToCut(label->text);
        }
    }
}

void Adventurer::LookAround() {
    lookedAroundAt_ = here_;
    const double started = player_.Seconds();
    Screen before = player_.Look();
    for (int i = 0; i < kTurnSteps; ++i) {
        // Below the figure, where the drag turns the view and taps nothing on the map, and above the line of timed
        // effects over the main buttons, which takes a drag begun on it.
        player_.Drag(200, kTurnRow, 200 + kTurnDrag, kTurnRow);
        view_.yaw = std::fmod(view_.yaw + 360.0 / kTurnSteps, 360.0);
        const Screen s = player_.Look();
        if (s.scene != "Main" || s.Named("AttackButton") || !s.Named("InventoryButton")) {
            std::string shown;
            for (const Widget& w : s.widgets)
                if (w.tappable && !w.text.empty()) shown += " | " + w.name + " " + w.text;
            std::fprintf(stderr, "bot: the look round stops at%s\n", shown.c_str());
            return;
        }
        if (SameView(before, s)) {
            // The drag turned nothing, taken by something on the screen: the view, and what is known of its turn,
            // stay as they were. Counted as a turn, every place seen after would lie a sixteenth round from where
            // it is, and the walks to them would find nothing.
            std::string shown;
            for (const Widget& w : s.widgets)
                if (!w.text.empty() && std::abs(w.y - kTurnRow) < 60) shown += " | " + w.name + " " + w.text;
            std::fprintf(stderr, "bot: the view did not turn under%s\n", shown.c_str());
            view_.yaw = std::fmod(view_.yaw + 360.0 - 360.0 / kTurnSteps, 360.0);
            return;
        }
        Sight(s);
        before = s;
    }
    // A whole turn round shows whatever stands near, on every side: what was noted near here and not seen again is
    // gone.
    constexpr double kSeenRoundAbout = 250.0;
    std::erase_if(known_, [&](const Known& k) {
        return (k.name == "enemy" || k.name == kChest || k.name == kDrop) && k.seenAt < started &&
               Between(here_, k.at) < kSeenRoundAbout;
    });
    std::string enemies;
    std::string entrances;
    int chests = 0;
    for (const Known& k : known_) {
        if (k.name == kChest) ++chests;
        if (k.name == kEntrance)
            entrances += " " + (k.level > 0 ? std::to_string(k.level) : std::string("?")) + (k.cleared ? "x" : "") +
                         "@" + std::to_string(static_cast<int>(Between(here_, k.at)));
        if (k.name != "enemy") continue;
        enemies += " " + (k.level > 0 ? std::to_string(k.level) : std::string("?")) + (k.crowned ? "c" : "");
        enemies += "@" + std::to_string(static_cast<int>(Between(here_, k.at)));
    }
    std::fprintf(stderr, "bot: looked round: %d chests; dungeons:%s; monsters (level@metres):%s\n", chests,
                 entrances.c_str(), enemies.c_str());
}

bool Adventurer::Face(const Spot& at) {
    constexpr double kStep = 360.0 / kTurnSteps;
    const int steps = TurnsTowards(here_, at, view_.yaw);
    Screen before = player_.Look();
    for (int i = 0; i < std::abs(steps); ++i) {
        // As a look round turns it, rightwards for a turn clockwise and leftwards back.
        const int from = steps > 0 ? 200 : 200 + kTurnDrag;
        player_.Drag(from, kTurnRow, steps > 0 ? from + kTurnDrag : from - kTurnDrag, kTurnRow);
        const Screen s = player_.Look();
        if (s.scene != "Main" || s.Named("AttackButton") || !s.Named("InventoryButton") || SameView(before, s))
            return false;
        view_.yaw = std::fmod(view_.yaw + (steps > 0 ? kStep : 360.0 - kStep), 360.0);
        Sight(s);
        before = s;
    }
    return true;
}

void Adventurer::Explore() {
    // Nothing worth a walk in sight: straight on into streets not yet seen, where new enemies stand at the player's
    // own level, turning a quarter every few hundred metres so as never to walk back over what was seen.
    static constexpr double kDirections[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    if (Between(here_, exploreTo_) < 1.0) {
        const int leg = exploreLeg_++;
        const double length = kExploreLeg * (1 + leg);
        exploreTo_ = {here_.north + kDirections[leg % 4][0] * length, here_.east + kDirections[leg % 4][1] * length};
        std::fprintf(stderr, "bot: nothing worth a walk in sight; %.0f m on into new streets\n", length);
    }
    Walk(exploreTo_.north - here_.north, exploreTo_.east - here_.east);
}

void Adventurer::Walk(double north, double east) {
    const double length = std::hypot(north, east);
    if (length > kStride) {
        north *= kStride / length;
        east *= kStride / length;
    }
    player_.Walk(north, east);
    here_.north += north;
    here_.east += east;
}

}  // namespace Bot
