#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "tools/bot/Adventurer.h"
#include "tools/bot/AdventurerRules.h"
#include "tools/bot/Tactics.h"

namespace Bot {

using namespace Rules;

namespace {

constexpr const char* kPotion = "Healing Potion";
// The effect after a potion, in the player's line of effects, while which no other potion is taken.
constexpr const char* kPotionFatigue = "Potion fatigue";
constexpr int kStrikeWill = 3;
// The will kept for a gate boss's double blows.
constexpr int kBossWill = 3 * kStrikeWill;
// A fight that three potions do not turn is fought out with the sword; a gate boss is worth every potion.
constexpr int kPotionsPerBattle = 3;
constexpr int kBossPotionTries = 30;
// Looks at the battle's bag, half a second apart, before it is taken to have not opened.
constexpr int kBagLooks = 4;
// Below this share of its health, in hundredths, a fighter heals before it strikes again; against a gate's boss
// sooner.
constexpr int kLowHealth = 45;
constexpr int kBossLowHealth = 60;
constexpr int kCalamityLowHealth = 90;
// Taps on the same loot's "Take" before it is left.
constexpr int kTakeTries = 5;
// The line of a boss's effect that heals it each turn, before the turns it lasts.
constexpr const char* kHealingCalamity = "Ice World T";
// The blue dragon's wings take a cut, a thrust or fire more than twice as hard as its head, where the aim starts;
// the aim moves for free, within the player's turn, to the next part with each tap.
constexpr const char* kDragonsWings = "Wings";
constexpr int kAimTaps = 3;
// The ice world's heal at each of its turns: a twentieth of the dragon's 5600.
constexpr int kDragonHeal = 280;
// The enemy's moves, as its move panel shows them, that announce a heavy blow on its next turn.
constexpr const char* kHeavyBlowAnnounced[] = {"Gathering Strength", "Drawing a Deep Breath", "Soaking in Slime"};

}  // namespace

bool Adventurer::Battle(const Screen& s) {
    if (const Widget* giveUp = s.Showing("Give up")) {
        Milestone(fightingBoss_ || master_ ? "lost to " + (fightingBoss_ ? boss_ : "a dungeon's master") +
                                                 " and gave up, after " + tally_.Told()
                                           : "lost a fight and gave up");
        if (inBattle_ && !fightingBoss_ && !master_ && !homestead_.InDungeon()) Record(foeKind_, foeLevel_, false);
        inBattle_ = false;
        fightWon_ = false;
        // The boss is summoned afresh once the player is rested and its will is back.
        if (fightingBoss_) summoned_ = false;
        fightingBoss_ = false;
        player_.Tap(*giveUp);
        player_.Wait(2);
        return true;
    }
    // The enemy's move panel shows while it acts, and is gone by the player's turn: what it announced is kept.
    if (std::any_of(std::begin(kHeavyBlowAnnounced), std::end(kHeavyBlowAnnounced),
                    [&s](const char* move) { return s.Saying(move) != nullptr; }))
        heavyNext_ = true;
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
        CountFight();
        inBattle_ = true;
        master_ = false;
        escapeTries_ = 0;
        battleFrom_ = player_.Seconds();
        fightToCount_ = true;
        expBefore_ = nextExp_ ? LevelTop(level_) - *nextExp_ : 0;
        potionsThisBattle_ = 0;
        fleeing_ = false;
        heavyNext_ = false;
        justDrank_ = false;
        tally_ = {};
        healsUntilTurn_ = 0;
        aimTaps_ = 0;
        for (const Widget& w : s.widgets) {
            if (w.name != "EnemyName") continue;
            const auto at = w.text.rfind("LV.");
            const int enemyLevel = at == std::string::npos ? 0 : std::atoi(w.text.c_str() + at + 3);
            const bool crowned = w.text.find("crown") != std::string::npos;
            // A boss wears a skull by its name, and may come at the player before it is tapped; a monster that stood
            // where the boss was tapped is none.
            fightingBoss_ = w.text.find("skelton") != std::string::npos && !homestead_.InDungeon();
            // A dungeon's master is fought as a boss is: the potions and the will go on it.
            if (w.text.find("Dungeon Master") != std::string::npos) master_ = true;
            if (fightingBoss_) {
                boss_ = w.text.substr(0, w.text.find(" LV."));
                boss_.erase(0, boss_.find_first_not_of(' '));
            }
            const bool hard = level_ >= kHardFromLevel && HardToCut(w.text);
            const int blow = hard ? Blow() * kCutThrough / 100 : Blow();
            const std::optional<FoeSeen> foe = ReadFoe(w.text);
            fight_ = foe ? Fight(*foe, blow, kStrikeWill) : Fight();
            foeKind_ = KindIn(w.text);
            foeLevel_ = enemyLevel;
            fleeing_ = !fightingBoss_ && !homestead_.InDungeon() &&
                       ((WorthFleeing(level_, nextExp_.value_or(1), enemyLevel, crowned, blow) &&
                         !Dares(enemyLevel, crowned, blow)) ||
                        (hard && BlowsFor(enemyLevel, blow) > kHardBlows) || Avoided(foeKind_, enemyLevel));
            std::fprintf(stderr, "bot: level %d, %d to the next, meets%s%s\n", level_, nextExp_.value_or(-1),
                         w.text.c_str(), fleeing_ ? ", and flees" : "");
        }
    }
    // The blue dragon's ice world heals it by a twentieth of its health at the end of each turn, as its effect's line
    // tells with the turns it lasts: "Ice World T17".
    if (const Widget* calamity = s.Saying(kHealingCalamity)) {
        const auto at = calamity->text.find(kHealingCalamity) + std::string_view(kHealingCalamity).size();
        healsUntilTurn_ = tally_.Turns() + std::atoi(calamity->text.c_str() + at);
    }
    // Against the blue dragon the aim goes to its wings, before anything else in the turn.
    if (fightingBoss_ && level_ == kDragonGate && aimTaps_ < kAimTaps) {
        const Widget* aim = s.Named("TargetButton");
        const Widget* part = s.Shown("TargetPartText");
        if (aim && !(part && part->text.find(kDragonsWings) != std::string::npos)) {
            ++aimTaps_;
            player_.Tap(*aim);
            player_.Wait(0.5);
            return true;
        }
    }
    if (fightingBoss_ || master_)
        std::fprintf(stderr, "bot: turn %d at %d of %d health, %d will%s%s\n", tally_.Turns() + 1, hp_, maxHp_, wp_,
                     heavyNext_ ? ", a heavy blow announced" : "",
                     tally_.Turns() < healsUntilTurn_ ? ", the boss heals each turn" : "");
    // An enemy that gathered its strength strikes three times as hard next, a dragon that drew a deep breath breathes
    // next, a slime king soaking in slime rots the player next: that blow is guarded against.
    if (heavyNext_ && !fleeing_) {
        heavyNext_ = false;
        if (const Widget* guard = s.Named("GuardButton")) {
            player_.Tap(*guard);
            justDrank_ = false;
            ++tally_.guards;
            player_.Wait(1.5);
            // The words stay up while the enemy's turn begins: the next look must not guard again.
            player_.Wait(1.5);
            return true;
        }
    }
    // Low on health: the heal skill while the will lasts; it takes the turn. Against a gate's boss, whose blows
    // come in runs (a breath, then turns frozen), it heals sooner, and with the skill before the potions, which
    // heal half as much and not twice running; against a master the potions go first (but while the last one's
    // fatigue lasts), and the will on double blows; against others, once the strike is learned, only what the boss
    // will not need.
    const bool fatigued = justDrank_ || std::any_of(s.widgets.begin(), s.widgets.end(), [](const Widget& w) {
                              return w.name == "EffectName" && w.text == kPotionFatigue;
                          });
    const bool boss = fightingBoss_ || master_;
    // While the boss heals each turn the will goes on heals alone, and the health is kept nearly whole at each turn
    // the player can take: the breath there freezes the player for six turns even guarded, and the boss strikes on.
    const bool healing = tally_.Turns() < healsUntilTurn_;
    const int lowHealth = !fightingBoss_ ? kLowHealth : healing ? kCalamityLowHealth : kBossLowHealth;
    if (maxHp_ > 0 && hp_ * 100 < maxHp_ * lowHealth && wp_ >= kHealWill &&
        (fightingBoss_ || (master_ ? !potionsLeft_ || fatigued : SpareWill()))) {
        if (const Widget* skills = s.Named("SkillButton")) {
            player_.Tap(*skills);
            player_.Wait(0.5);
            for (const Widget& w : player_.Look().widgets) {
                if (!w.tappable || !w.text.starts_with("Heal LV.")) continue;
                player_.Tap(w);
                player_.Wait(3);
                wp_ -= kHealWill;
                justDrank_ = false;
                ++tally_.heals;
                return true;
            }
            player_.Back();
        }
    }
    // A master that the health and will left cannot beat (some breathe fire, and each crystal left makes it
    // stronger) is run from before it wins, which would cost things from the bag: it waits, rested, for another visit.
    // So is any fight in a dungeon that cannot be won, where the will is kept for the master.
    const bool inDungeon = homestead_.InDungeon();
    if ((master_ || inDungeon) && maxHp_ > 0 && !fight_.Winnable(hp_, maxHp_, master_ ? wp_ : 0)) fleeing_ = true;
    if (StrikeTwice(s)) return true;
    // Then a potion, when the bag still has one; it takes the turn too.
    // Against an ordinary enemy only at the last, to keep them for the boss.
    // Not while the last potion's fatigue lasts: the potion is refused and the turn stays the player's, so it would
    // be tried again and again.
    const int drinkBelow = boss ? lowHealth : kLowHealth / 2;
    // Nor once the bag has none: against a boss, with the will spent, the bag would be opened again and again.
    if (maxHp_ > 0 && hp_ * 100 < maxHp_ * drinkBelow && !fatigued && potionsLeft_ &&
        potionsThisBattle_ < (boss ? kBossPotionTries : kPotionsPerBattle)) {
        ++potionsThisBattle_;
        if (const Widget* item = s.Named("ItemButton")) {
            player_.Tap(*item);
            player_.Wait(0.5);
            // The bag opens as the command bar goes: it is looked at until its rows show.
            Screen bag = player_.Look();
            const auto rows = [](const Screen& list) {
                return std::any_of(list.widgets.begin(), list.widgets.end(),
                                   [](const Widget& w) { return w.name == "IVItemNode"; });
            };
            for (int i = 0; i < kBagLooks && !rows(bag); ++i) {
                player_.Wait(0.5);
                bag = player_.Look();
            }
            for (const Widget& w : bag.widgets) {
                if (!w.tappable || !w.text.starts_with(kPotion)) continue;
                player_.Tap(w);
                player_.Wait(0.5);
                if (const Widget* use = player_.Look().Showing("Use")) {
                    player_.Tap(*use);
                    justDrank_ = true;
                    ++tally_.potions;
                    player_.Wait(3);
                    return true;
                }
            }
            // None left: the bag closes, and the next look heals with the skill instead. A bag that never opened
            // says nothing of them: tried again at the next look, a few times a fight.
            if (rows(bag)) potionsLeft_ = false;
            player_.Back();
            return true;
        }
    }
    // So is one that heals as fast as it is struck: a fight that has gone on for minutes goes on no longer.
    constexpr double kLongestFight = 300.0;
    const bool stalled = !fightingBoss_ && player_.Seconds() - battleFrom_ > kLongestFight;
    if (stalled) fleeing_ = true;
    // Each try that fails gives the enemy a free turn; against one stronger than the player the tries seldom work,
    // and after a few it is fought out, with the heals and potions as any fight.
    constexpr int kEscapeTries = 2;
    if (fleeing_ && escapeTries_ >= kEscapeTries && !master_ && !inDungeon && !stalled) fleeing_ = false;
    if (fleeing_) {
        if (const Widget* escape = s.Named("EscapeButton")) {
            ++escapeTries_;
            // Out of it, the player leaves that enemy be for a good while.
            for (Known& k : known_)
                if (k.id == targetId_) k.leftUntil = player_.Seconds() + 900;
            player_.Tap(*escape);
            justDrank_ = false;
            ++tally_.escapes;
            player_.Wait(1.5);
            return true;
        }
    }
    fight_.Struck(1);
    player_.Tap(*attack);
    justDrank_ = false;
    ++tally_.attacks;
    player_.Wait(1.5);
    return true;
}

bool Adventurer::SpareWill() const {
    return wp_ >= kHealWill + (strikes_ ? kBossWill : 0);
}

bool Adventurer::StrikeTwice(const Screen& s) {
    // Against ordinary enemies the sword does; the will is kept for the boss, whose drains outlast single blows.
    if (!(fightingBoss_ || master_) || fleeing_ || wp_ < kStrikeWill) return false;
    if (maxHp_ > 0 && hp_ * 100 < maxHp_ * (fightingBoss_ ? kBossLowHealth : kLowHealth)) return false;
    // Against a gate's boss, or with no potion left, the will for two heals is kept.
    if ((fightingBoss_ || !potionsLeft_) && wp_ < kStrikeWill + 2 * kHealWill) return false;
    // While the boss heals each turn as much as a double blow takes, the will waits for the end of it.
    if (tally_.Turns() < healsUntilTurn_ && 2 * dragonBlow_ <= kDragonHeal) return false;
    const Widget* skills = s.Named("SkillButton");
    if (!skills) return false;
    player_.Tap(*skills);
    player_.Wait(0.5);
    for (const Widget& w : player_.Look().widgets) {
        if (!w.tappable || !w.text.starts_with(kStrikeSkill)) continue;
        player_.Tap(w);
        player_.Wait(3);
        wp_ -= kStrikeWill;
        justDrank_ = false;
        ++tally_.doubles;
        fight_.Struck(2);
        return true;
    }
    player_.Back();
    return false;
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
        std::fprintf(stderr, "bot: the fight is over at %d of %d health, %d will\n", hp_, maxHp_, wp_);
        fightWon_ = !fleeing_;
        if (!fleeing_ && !fightingBoss_ && !master_ && !homestead_.InDungeon()) Record(foeKind_, foeLevel_, true);
        if (!fleeing_) {
            Forget(targetId_);
            ++wins_;
            if (wins_ == 1) Milestone("first win");
        }
        if (master_ && !fleeing_)
            Milestone("beat a dungeon's master of level " + std::to_string(fight_.Level()) + ", at " +
                      std::to_string(hp_) + " of " + std::to_string(maxHp_) + " health, in " + tally_.Told());
        homestead_.FightOver(!fleeing_, master_);
        if (fightingBoss_) {
            Milestone("gate boss beaten: " + boss_ + ", at " + std::to_string(hp_) + " of " + std::to_string(maxHp_) +
                      " health, in " + tally_.Told());
            fightingBoss_ = false;
            summoned_ = false;
        }
    }
    if (const Widget* take = s.Showing("Take")) {
        // Loot that a few taps do not take, as into a full bag, is left where it lies.
        // The item's window stands over the bag: its title is the last.
        std::string item;
        for (const Widget& w : s.widgets)
            if (w.name == "Title") item = w.text;
        takeTries_ = item == takeItem_ ? takeTries_ + 1 : 0;
        takeItem_ = item;
        if (const Widget* leave = s.Showing("Discard"); leave && takeTries_ >= kTakeTries) {
            std::fprintf(stderr, "bot: %s will not go into the bag; left\n", item.c_str());
            player_.Tap(*leave);
            takeTries_ = 0;
            return true;
        }
        player_.Tap(*take);
        lootTaken_ = true;
        // What was taken may be a potion: the bag is looked at for one again when the next fight calls for it.
        potionsLeft_ = true;
        return true;
    }
    takeTries_ = 0;
    return false;
}

bool Adventurer::PickLock(const Screen& s) {
    const Widget* left = s.Shown("leftNumObj");
    const Widget* op = s.Shown("operatorObj");
    const Widget* right = s.Shown("rightNumObj");
    if (left && op && right) {
        // Enough sums are right: the chest opens at once, without trying for bonus pieces.
        if (const Widget* open = s.Named("unlockButton")) {
            player_.Tap(*open);
            player_.Wait(1);
            Milestone("picked a chest's lock");
            return true;
        }
        const int a = std::atoi(left->text.c_str());
        const int b = std::atoi(right->text.c_str());
        const std::string answer = std::to_string(op->text == "-" ? a - b : a + b);
        for (const Widget& w : s.widgets) {
            if (!w.tappable || !w.name.starts_with("ansNumObj") || w.text != answer) continue;
            player_.Tap(w);
            player_.Wait(0.3);
            return true;
        }
        return false;
    }
    const Widget* start = s.Showing("Try it");
    if (!start) return false;
    // Without a lockpick the lock is left, and the chest with it.
    if (s.Number("lockPickText", "Lockpick: ").value_or(1) <= 0) {
        for (Known& k : known_)
            if (k.id == targetId_) k.leftUntil = player_.Seconds() + 3600;
        if (const Widget* leave = s.Showing("Leave it")) player_.Tap(*leave);
        return true;
    }
    player_.Tap(*start);
    player_.Wait(0.5);
    return true;
}

void Adventurer::Record(const std::string& kind, int level, bool won) {
    // Hungry, the player's blows are not its own: what it learns of a kind is learned fed.
    if (kind.empty() || level <= 0 || hungry_) return;
    record_[kind][level] += won ? 1 : -1;
    if (won || !Avoided(kind, level) || !avoidedTold_.insert(kind).second) return;
    Milestone("leaves monsters of the kind " + kind + " be from level " + std::to_string(level) +
              ", which beat it twice more than it beat them");
}

bool Adventurer::Avoided(const std::string& kind, int level) const {
    const auto fights = record_.find(kind);
    if (fights == record_.end()) return false;
    // Losses at that level or below, less the wins at that level or above.
    int balance = 0;
    for (const auto& [at, score] : fights->second)
        if ((score < 0 && at <= level) || (score > 0 && at >= level)) balance += score;
    constexpr int kLosses = 2;
    return balance <= -kLosses;
}

}  // namespace Bot
