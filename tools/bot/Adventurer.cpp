#include "tools/bot/Adventurer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/bot/Tactics.h"

namespace Bot {
namespace {

// Where the player's figure stands on the picture, and how far the map's camera is from it.
constexpr int kFigureX = 270;
constexpr double kCameraDistance = 45.0;
// An enemy this near the camera can be tapped into a fight; further ones are walked to first.
constexpr double kReach = 52.0;
// The longest walk between two looks, in metres.
constexpr double kStride = 12.0;
constexpr const char* kSword = "Apprentice's sword";
constexpr const char* kPotion = "Healing Potion";
// A fight that three potions do not turn is fought out with the sword; a gate boss is worth every potion.
constexpr int kPotionsPerBattle = 3;
// What the first heal costs in will.
constexpr int kHealWill = 3;
// Taps on the map that start neither a fight nor a pick-up before the bot gives up on what it taps.
constexpr int kIdleTaps = 8;

bool Near(const Widget& a, const Widget& b) {
    return std::abs(a.y - b.y) < 30;
}

}  // namespace

void Adventurer::Milestone(const std::string& what) {
    std::printf("[%7.0f s] %s\n", player_.Seconds(), what.c_str());
    std::fflush(stdout);
}

bool Adventurer::Play(double maxSeconds) {
    while (player_.Seconds() < maxSeconds) {
        const Screen s = player_.Look();
        ReadStatus(s);
        if (level_ >= targetLevel_) {
            Milestone("reached level " + std::to_string(level_));
            return true;
        }
        Step(s);
    }
    Milestone("stopped at level " + std::to_string(level_) + " when the time ran out");
    return false;
}

void Adventurer::ReadStatus(const Screen& s) {
    if (auto lv = s.Number("StatusButton", "LV.")) {
        if (level_ > 0 && *lv > level_) Milestone("level " + std::to_string(*lv));
        level_ = std::max(level_, *lv);
    }
    if (auto next = s.Number("EXPText", "NEXT ")) nextExp_ = next;
    // The health figure stands at the top right beside its gauge (y about 54), the will figure below it (about 78);
    // the map's figures row lies lower still.
    for (const Widget& w : s.widgets) {
        if (w.name != "Value" || w.x < 400 || w.y > 100) continue;
        if (w.y > 66) {
            wp_ = std::atoi(w.text.c_str());
            continue;
        }
        hp_ = std::atoi(w.text.c_str());
        maxHp_ = std::max(maxHp_, hp_);
    }
}

void Adventurer::Step(const Screen& s) {
    if (s.scene == "Start") {
        if (!Start(s)) player_.Wait(0.5);
        return;
    }
    if (!s.options.empty()) {
        for (const Widget& w : s.widgets)
            if (w.tappable && w.text == s.options.front()) return player_.Tap(w);
    }
    if (s.talking) return player_.Tap(kFigureX, 700);
    if (Battle(s) || AfterBattle(s)) return;
    // A help page or a speech: read, and closed.
    if (const Widget* close = s.Showing("Close")) return player_.Tap(*close);
    // A question the bot did not ask for is answered no.
    if (const Widget* no = s.Named("NoButton")) {
        std::string asked;
        for (const Widget& w : s.widgets)
            if (!w.text.empty() && w.y > 200 && w.y < 800) asked += " | " + w.text;
        std::fprintf(stderr, "bot: answers no to%s\n", asked.c_str());
        return player_.Tap(*no);
    }
    if (s.scene != "Main") return player_.Wait(0.5);
    if (!onMap_) {
        onMap_ = true;
        Milestone("the start and its help pages are done");
    }
    if (!equipped_) {
        if (const Widget* equip = s.Showing("Equip")) {
            player_.Tap(*equip);
            equipped_ = true;
            Milestone("equipped the apprentice's sword");
            return;
        }
        for (const Widget& w : s.widgets)
            if (w.tappable && w.name == "IVItemNode" && w.text.starts_with(kSword)) return player_.Tap(w);
        if (const Widget* bag = s.Named("InventoryButton")) {
            player_.Tap(*bag);
            return player_.Wait(1);
        }
    }
    // Whatever window is still open goes, so that the map can be played.
    if (const Widget* close = s.Named("IVCloseButton")) return player_.Tap(*close);
    if (const Widget* close = s.Named("CloseButton")) return player_.Tap(*close);
    if (!tilted_) {
        // Tilted up towards the horizon, the view reaches down the streets ahead, where enemies wait.
        tilted_ = true;
        return player_.Drag(kFigureX, 600, kFigureX, 400);
    }
    if (Recover(s) || Notebook(s)) return;
    if (player_.Seconds() < huntAgain_ || !Hunt(s)) {
        // A long walk with nothing found: what the screen offers, for whoever reads the trace.
        if (++wanderedSinceTap_ % 100 == 0) {
            std::string offered;
            for (const Widget& w : s.widgets)
                if (w.tappable) offered += " " + w.name;
            std::fprintf(stderr, "bot: walked %d times with nothing to do; the screen offers%s\n", wanderedSinceTap_,
                         offered.c_str());
        }
        Wander();
        return;
    }
    wanderedSinceTap_ = 0;
}

bool Adventurer::Start(const Screen& s) {
    const Widget* english = s.Named("English");
    const Widget* ok = s.Named("LanguageOK");
    if (english && ok) {
        player_.Tap(*english);
        player_.Tap(*ok);
        return true;
    }
    if (const Widget* field = s.Named("NicknameInput")) {
        player_.Tap(*field);
        player_.Type("Mira");
        if (const Widget* confirm = player_.Look().Named("OK")) player_.Tap(*confirm);
        return true;
    }
    if (const Widget* start = s.Named("StartButton")) {
        player_.Tap(*start);
        return true;
    }
    return false;
}

bool Adventurer::Battle(const Screen& s) {
    if (const Widget* giveUp = s.Showing("Give up")) {
        Milestone("lost a fight and gave up");
        inBattle_ = false;
        player_.Tap(*giveUp);
        player_.Wait(2);
        return true;
    }
    const Widget* attack = s.Named("AttackButton");
    if (!attack) {
        // The battle's help page the first time, or the enemy's words: closed before anything.
        if (s.Showing("Close")) return false;
        // Between turns the bar is hidden: the blow lands, the enemy answers.
        if (s.Saying("Defences") && s.Named("StatusButton") == nullptr) {
            player_.Wait(0.5);
            return true;
        }
        if (inBattle_ && s.Saying("Defences")) {
            player_.Wait(0.5);
            return true;
        }
        return false;
    }
    if (!inBattle_) {
        inBattle_ = true;
        idleTaps_ = 0;
        potionsThisBattle_ = 0;
        fleeing_ = false;
        for (const Widget& w : s.widgets) {
            if (w.name != "EnemyName") continue;
            const auto at = w.text.rfind("LV.");
            const int enemyLevel = at == std::string::npos ? 0 : std::atoi(w.text.c_str() + at + 3);
            const bool crowned = w.text.find("crown") != std::string::npos;
            fleeing_ = !fightingBoss_ && WorthFleeing(level_, nextExp_.value_or(1), enemyLevel, crowned);
            std::fprintf(stderr, "bot: level %d, %d to the next, meets%s%s\n", level_, nextExp_.value_or(-1),
                         w.text.c_str(), fleeing_ ? ", and flees" : "");
        }
    }
    // Low on health: the heal skill while the will lasts; it takes the turn.
    if (maxHp_ > 0 && hp_ * 100 < maxHp_ * 40 && wp_ >= kHealWill) {
        if (const Widget* skills = s.Named("SkillButton")) {
            player_.Tap(*skills);
            player_.Wait(0.5);
            for (const Widget& w : player_.Look().widgets) {
                if (!w.tappable || !w.text.starts_with("Heal LV.")) continue;
                player_.Tap(w);
                player_.Wait(3);
                wp_ -= kHealWill;
                return true;
            }
            player_.Back();
        }
    }
    // Then a potion, when the bag still has one; it takes the turn too.
    if (maxHp_ > 0 && hp_ * 100 < maxHp_ * 40 && (fightingBoss_ || potionsThisBattle_ < kPotionsPerBattle)) {
        ++potionsThisBattle_;
        if (const Widget* item = s.Named("ItemButton")) {
            player_.Tap(*item);
            player_.Wait(0.5);
            Screen bag = player_.Look();
            for (const Widget& w : bag.widgets) {
                if (!w.tappable || !w.text.starts_with(kPotion)) continue;
                player_.Tap(w);
                player_.Wait(0.5);
                if (const Widget* use = player_.Look().Showing("Use")) {
                    player_.Tap(*use);
                    player_.Wait(3);
                    return true;
                }
            }
            player_.Back();
        }
    }
    if (fleeing_) {
        if (const Widget* escape = s.Named("EscapeButton")) {
            // Out of it, the player walks on before picking another fight, away from this one.
            huntAgain_ = player_.Seconds() + 40;
            player_.Tap(*escape);
            player_.Wait(1.5);
            return true;
        }
    }
    player_.Tap(*attack);
    player_.Wait(1.5);
    return true;
}

bool Adventurer::AfterBattle(const Screen& s) {
    if (s.Saying("LEVEL UP")) {
        if (const Widget* ok = s.Showing("OK")) {
            player_.Tap(*ok);
            return true;
        }
    }
    if (inBattle_ && !s.Named("AttackButton")) {
        inBattle_ = false;
        tilted_ = false;
        ++wins_;
        if (wins_ == 1) Milestone("first win");
        if (fightingBoss_) {
            Milestone("gate boss beaten");
            fightingBoss_ = false;
            summoned_ = false;
        }
    }
    if (const Widget* take = s.Showing("Take")) {
        idleTaps_ = 0;
        player_.Tap(*take);
        return true;
    }
    return false;
}

bool Adventurer::Recover(const Screen& s) {
    const bool weak = s.Saying("too weak") != nullptr || (maxHp_ > 0 && hp_ * 2 < maxHp_);
    if (!weak) return false;
    // The heal skill first, from the skill list, while the will lasts.
    if (const Widget* skills = s.Named("SkillButton"); skills && wp_ >= kHealWill) {
        player_.Tap(*skills);
        player_.Wait(1);
        Screen list = player_.Look();
        if (const Widget* close = list.Showing("Close")) {
            player_.Tap(*close);
            list = player_.Look();
        }
        for (const Widget& w : list.widgets) {
            if (!w.tappable || !w.text.starts_with("Heal LV.")) continue;
            player_.Tap(w);
            player_.Wait(1);
            wp_ -= kHealWill;
            hp_ += 1;  // read afresh from the status bar on the next look
            return true;
        }
        if (const Widget* close = player_.Look().Named("CloseButton")) player_.Tap(*close);
    }
    const Widget* bag = s.Named("InventoryButton");
    if (!potionsLeft_ || !bag) {
        // Nothing to heal with: no fights for a while; walking on brings the will back.
        huntAgain_ = player_.Seconds() + 120;
        return false;
    }
    player_.Tap(*bag);
    player_.Wait(1);
    const Screen inventory = player_.Look();
    potionsLeft_ = false;
    for (const Widget& w : inventory.widgets) {
        if (!w.tappable || w.name != "IVItemNode" || !w.text.starts_with(kPotion)) continue;
        potionsLeft_ = true;
        player_.Tap(w);
        player_.Wait(0.5);
        if (const Widget* use = player_.Look().Showing("Use")) {
            player_.Tap(*use);
            player_.Wait(1);
            // Drunk one at a time: the count asked for is the one offered.
            const Screen asked = player_.Look();
            if (const Widget* ok = asked.Showing("OK")) player_.Tap(*ok);
            if (const Widget* yes = asked.Named("YesButton")) player_.Tap(*yes);
            hp_ += std::max(1, maxHp_ / 4);
            Milestone("drank a healing potion");
        }
        break;
    }
    if (!potionsLeft_) Milestone("no healing potions are left");
    if (const Widget* close = player_.Look().Named("IVCloseButton")) player_.Tap(*close);
    return true;
}

bool Adventurer::Notebook(const Screen& s) {
    if (player_.Seconds() < nextNotebookLook_) return false;
    nextNotebookLook_ = player_.Seconds() + 120;
    const Widget* notes = s.Named("NoteButton");
    if (!notes) return false;
    player_.Tap(*notes);
    player_.Wait(1);
    Screen book = player_.Look();
    // A finished quest pays; a gate quest summons its boss.
    for (const Widget& claim : book.widgets) {
        if (!claim.tappable || claim.text != "Claim") continue;
        for (const Widget& row : book.widgets) {
            if (!row.tappable || &row == &claim || row.text.empty() || row.text == "Claim" || !Near(row, claim))
                continue;
            player_.Tap(row);
            player_.Wait(1);
            if (const Widget* reward = player_.Look().Showing("Claim reward")) {
                player_.Tap(*reward);
                player_.Wait(1);
                if (const Widget* take = player_.Look().Showing("Take")) player_.Tap(*take);
                Milestone("claimed the reward of " + row.text);
            }
            return true;
        }
    }
    if (!summoned_) {
        for (const Widget& row : book.widgets) {
            if (!row.tappable || !row.text.starts_with("Defeat the ")) continue;
            player_.Tap(row);
            player_.Wait(1);
            if (const Widget* summon = player_.Look().Showing("Summon")) {
                player_.Tap(*summon);
                player_.Wait(1);
                summoned_ = true;
                Milestone("summoned the gate boss: " + row.text);
                return true;
            }
        }
    }
    if (const Widget* close = player_.Look().Named("CloseButton")) player_.Tap(*close);
    return true;
}

bool Adventurer::Hunt(const Screen& s) {
    const Thing* target = nullptr;
    for (const Thing& t : s.things) {
        const bool wanted = t.name == "enemy" || (t.name == "level_boss" && summoned_) || t.name == "drop";
        if (!wanted || t.x < 0 || t.x > 540 || t.y < 0 || t.y > 960) continue;
        // The boss first, once it stands on the map.
        if (target && !(t.name == "level_boss" && target->name != "level_boss") && t.distance >= target->distance)
            continue;
        target = &t;
    }
    if (!target) return false;
    if (target->distance <= kReach && tapsOnTarget_ < 2) {
        ++tapsOnTarget_;
        // Taps that start nothing, again and again: whatever stands there is left behind for a while.
        if (++idleTaps_ > kIdleTaps) {
            idleTaps_ = 0;
            huntAgain_ = player_.Seconds() + 60;
            std::fprintf(stderr, "bot: the %s there answers no tap; walking on\n", target->name.c_str());
            return false;
        }
        if (target->name == "level_boss") fightingBoss_ = true;
        player_.Tap(*target);
        player_.Wait(1);
        return true;
    }
    tapsOnTarget_ = 0;
    WalkTowards(*target);
    return true;
}

void Adventurer::WalkTowards(const Thing& t) {
    // The camera looks north over the figure, low over the streets: what stands further from it lies to the north,
    // and the picture's sides are east and west, wider the further off.
    double north = t.distance - kCameraDistance;
    double east = (t.x - kFigureX) / 270.0 * std::max(t.distance, 10.0) * 0.33;
    const double length = std::hypot(north, east);
    if (length < 2.0) {
        north += 3.0;
    } else if (length > kStride) {
        north *= kStride / length;
        east *= kStride / length;
    }
    player_.Walk(north, east);
}

void Adventurer::Wander() {
    // The map's camera sees only the street around the figure: a square spiral out from the start, a few metres
    // between looks, its legs longer each second turn up to a few hundred metres and then from the start again.
    static constexpr double kDirections[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    constexpr double kStep = 6.0;
    constexpr double kLeg = 30.0;
    const int leg = wanderLeg_ / 1000;
    const int stepsInLeg = static_cast<int>((1 + leg / 2 % 10) * kLeg / kStep);
    const int step = wanderLeg_ % 1000;
    player_.Walk(kDirections[leg % 4][0] * kStep, kDirections[leg % 4][1] * kStep);
    wanderLeg_ = step + 1 >= stepsInLeg ? (leg + 1) * 1000 : wanderLeg_ + 1;
}

}  // namespace Bot
