#include "tools/bot/Adventurer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "tools/bot/Journal.h"
#include "tools/bot/Tactics.h"

namespace Bot {
namespace {

// Where the player's figure stands on the picture.
constexpr int kFigureX = 270;
// Where the labels of things out of view wait.
constexpr int kLabelsAside = 456;
// Tilted this far up, the view reaches down the streets to the horizon; a sixteenth of a turn is a drag of 75 dots.
constexpr double kLowPitch = 8.0;
constexpr int kTurnSteps = 16;
constexpr int kTurnDrag = 75;
constexpr int kTurnRow = 680;
// A thing this near the figure can be tapped.
constexpr double kReach = 4.0;
// The longest walk between two looks, in metres, and the leg of a walk into streets not yet seen.
constexpr double kStride = 40.0;
constexpr double kExploreLeg = 600.0;
constexpr const char* kSword = "Apprentice's sword";
constexpr const char* kPotion = "Healing Potion";
// The effect after a potion, in the player's line of effects, while which no other potion is taken.
constexpr const char* kPotionFatigue = "Potion fatigue";
constexpr const char* kHouseSeed = "House seed";
constexpr const char* kRation = "Ration";
constexpr double kLookForFoodEvery = 600.0;
constexpr const char* kChest = "chest";
constexpr const char* kDrop = "drop";
// A tree, a rock, a mushroom or a crystal on the map: a few taps gather it, each costing fullness. Past the first
// gate a few are gathered for the wood and stone of a campfire, until the homestead has a device.
constexpr const char* kMaterial = "material";
constexpr int kMaterialTaps = 6;
constexpr int kMostGathered = 24;
// A dungeon's entrance on the map: its monsters stand close together, and its master, at the dungeon's level or
// above, takes the player through a level's top as a crowned monster does.
constexpr const char* kEntrance = "local_field";
// The strike skill that skill points buy: two blows in one turn, for a few points of will.
constexpr const char* kStrikeSkill = "Double Strike LV.";
// What skill points buy, in this order: the strike, then more will to strike with.
constexpr const char* kSkillsToLearn[] = {kStrikeSkill, "Strong Mind LV."};
constexpr int kSkillClasses = 6;
constexpr int kStrikeWill = 3;
// The will kept for a gate boss's double blows.
constexpr int kBossWill = 3 * kStrikeWill;
// A fight that three potions do not turn is fought out with the sword; a gate boss is worth every potion.
constexpr int kPotionsPerBattle = 3;
// Below this share of its health, in hundredths, a fighter heals before it strikes again.
constexpr int kLowHealth = 45;
// What the first heal costs in will.
constexpr int kHealWill = 3;
// The bed takes this long between two sleeps.
constexpr double kSleepEvery = 300.0;
// Taps on the same loot's "Take" before it is left.
constexpr int kTakeTries = 5;
// With this little room left the bag is cleared of weak weapons, till it has this much room again; the strongest few
// stay, for when a stronger one than the hand's is found among them.
constexpr int kRoomLow = 5;
constexpr int kRoomCleared = 20;
constexpr int kWeaponsKept = 3;

bool Near(const Widget& a, const Widget& b) {
    return std::abs(a.y - b.y) < 30;
}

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

// A stack's row shows its count in brackets after the name, as "Ration (10)"; a single one shows none.
int RationsIn(const std::string& text) {
    const auto open = text.find('(');
    return open == std::string::npos ? 1 : std::atoi(text.c_str() + open + 1);
}

// A slime takes three tenths of a blade's cut or thrust: the weapon's blows count for that much against it.
constexpr int kCutThrough = 30;
// Even at the player's level, a slime that takes more blows than this outlasts the health in a long fight.
constexpr int kHardBlows = 5;
bool HardToCut(const std::string& text) {
    return text.find("Slime") != std::string::npos;
}
// Below it a slime's blows are too weak to matter.
constexpr int kHardFromLevel = 5;

// A monster's kind, as its label or its name in a fight shows it: the last line's words before its level.
std::string KindIn(const std::string& text) {
    std::string name = text.substr(0, text.rfind("LV."));
    if (const auto line = name.rfind('\n'); line != std::string::npos) name = name.substr(line + 1);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    return name;
}

std::optional<int> LevelIn(const std::string& text) {
    const auto at = text.rfind("LV.");
    if (at == std::string::npos) return std::nullopt;
    return std::atoi(text.c_str() + at + 3);
}

}  // namespace

void Adventurer::Milestone(const std::string& what) {
    Bot::Milestone(player_, what);
}

bool Adventurer::Play(double maxSeconds) {
    from_ = player_.Seconds();
    progressAt_ = from_;
    // The note is written every game minute, so that a run stopped from outside goes on from near where it stood.
    constexpr double kNoteEvery = 60.0;
    // This long without progress is a stand, which is broken off.
    constexpr double kLongestStand = 2 * 3600.0;
    while (player_.Seconds() < maxSeconds && !player_.Failed()) {
        const Screen s = player_.Look();
        ReadStatus(s);
        if (level_ >= targetLevel_) {
            if (fightingBoss_) Milestone("gate boss beaten: " + boss_);
            Milestone("reached level " + std::to_string(level_));
            Bot::Report(player_, ledger_.Report(player_.Seconds() - from_));
            if (!noteFile_.empty()) Note().Write(noteFile_);
            return true;
        }
        const double news = std::max(progressAt_, LastMilestoneAt());
        if (news != markedAt_) {
            markedAt_ = news;
            ledger_.Mark();
        }
        if (player_.Seconds() - news > kLongestStand) BreakStand(player_.Seconds() - news);
        if (!noteFile_.empty() && player_.Seconds() >= nextNote_) {
            if (!Note().Write(noteFile_))
                std::fprintf(stderr, "bot: the run's note could not be written to %s\n", noteFile_.c_str());
            nextNote_ = player_.Seconds() + kNoteEvery;
        }
        const double before = player_.Seconds();
        activity_ = "windows, notices and the start";
        Step(s);
        ledger_.Spend(activity_, player_.Seconds() - before);
    }
    Milestone("stopped at level " + std::to_string(level_) +
              (player_.Failed() ? " when an input failed" : " when the time ran out"));
    Bot::Report(player_, ledger_.Report(player_.Seconds() - from_));
    if (!noteFile_.empty()) Note().Write(noteFile_);
    return false;
}

void Adventurer::GoOn(const RunNote& note) {
    resumed_ = true;
    level_ = note.level;
    weapon_ = note.weapon;
    strength_ = note.strength;
    strikes_ = note.strikes;
    rations_ = note.rations;
    larder_.dishes = note.dishes;
    onMap_ = note.told.contains("start");
    equipped_ = note.told.contains("sword equipped");
    wins_ = note.told.contains("first win") ? 1 : 0;
    slept_ = note.told.contains("slept");
    plantTries_ = note.told.contains("house planted") ? 1 : 0;
    homestead_.GoOn(note.told);
}

RunNote Adventurer::Note() const {
    RunNote note;
    note.clock = static_cast<long long>(player_.Clock());
    note.seconds = player_.Seconds();
    note.level = level_;
    note.latitude = player_.Position().latitude;
    note.longitude = player_.Position().longitude;
    note.weapon = weapon_;
    note.strength = strength_;
    note.strikes = strikes_;
    note.rations = rations_;
    note.dishes = larder_.dishes;
    if (onMap_) note.told.insert("start");
    if (equipped_) note.told.insert("sword equipped");
    if (wins_ > 0) note.told.insert("first win");
    if (slept_) note.told.insert("slept");
    if (plantTries_ > 0) note.told.insert("house planted");
    homestead_.Tell(note.told);
    return note;
}

void Adventurer::BreakStand(double stood) {
    const auto [what, spent] = ledger_.MostSinceMark();
    ledger_.Stood(what, stood);
    std::string instead;
    constexpr double kAwayFromHome = 3 * 3600.0;
    constexpr double kNotebookLater = 3600.0;
    if (what.starts_with("the house") || what == "the farm" || what == "going home to rest" || what == "dungeons") {
        awayFromHomeUntil_ = player_.Seconds() + kAwayFromHome;
        wantsSleep_ = false;
        instead = "the house and the farm wait three hours, but for a sleep when hurt; ";
    } else if (what == "the notebook and the gate bosses" || what == "walking to the gate boss") {
        summoned_ = false;
        nextNotebookLook_ = player_.Seconds() + kNotebookLater;
        instead = "the notebook waits an hour; ";
    } else if (what == "the bag and the skills") {
        nextBagLook_ = player_.Seconds() + kNotebookLater;
        instead = "the bag waits an hour; ";
    }
    // Whatever it was, what was seen about is forgotten, and the walk goes on into new streets.
    known_.clear();
    lookedAroundAt_ = {1e9, 1e9};
    exploreTo_ = here_;
    Milestone(fmt::format("no progress for {:.1f} game hours, {:.0f}% of them on {}; {}walking on into new streets",
                          stood / 3600.0, 100.0 * spent / std::max(stood, 1.0), what, instead));
}

void Adventurer::HourTurns() {
    const auto hour = static_cast<long long>(player_.Clock() / 3600.0);
    if (hour == hour_) return;
    const bool turned = hour_ >= 0;
    hour_ = hour;
    if (!turned) return;
    std::erase_if(known_, [](const Known& k) { return k.name == "enemy" || k.name == kChest; });
    lookedAroundAt_ = {1e9, 1e9};
    std::fprintf(stderr, "bot: the hour turns; what stood about is forgotten\n");
}

void Adventurer::CountFight() {
    if (!fightToCount_ || inBattle_ || !nextExp_) return;
    fightToCount_ = false;
    ledger_.Fought(LevelTop(level_) - *nextExp_ - expBefore_, fightWon_);
}

void Adventurer::ReadStatus(const Screen& s) {
    if (auto lv = s.Number("StatusButton", "LV.")) {
        if (level_ > 0 && *lv > level_) {
            Milestone("level " + std::to_string(*lv));
            Bot::Report(player_, ledger_.Report(player_.Seconds() - from_));
        }
        level_ = std::max(level_, *lv);
    }
    if (auto next = s.Number("EXPText", "NEXT ")) {
        nextExp_ = next;
        const int exp = LevelTop(level_) - *next;
        if (lastExp_ >= 0 && exp > lastExp_) progressAt_ = player_.Seconds();
        lastExp_ = exp;
    }
    if (auto money = MoneyShown(s)) larder_.money = *money;
    // The bag's count over its room, as "34/100".
    if (const Widget* count = s.Shown("InventoryCount")) {
        const auto slash = count->text.find('/');
        if (slash != std::string::npos) {
            bagCount_ = std::atoi(count->text.c_str());
            bagRoom_ = std::atoi(count->text.c_str() + slash + 1);
            bagFull_ = bagCount_ >= bagRoom_;
        }
    }
    // The player's panel has a row a gauge, each row's figure after its name: health, then will.
    std::string_view row;
    for (const Widget& w : s.widgets) {
        if (w.name == "HP" || w.name == "WP") row = w.name;
        if (w.name != "Value" || w.x < 400 || w.y > 125) continue;
        if (row == "WP") {
            wp_ = std::atoi(w.text.c_str());
        } else if (row == "HP") {
            hp_ = std::atoi(w.text.c_str());
            // Just after a sleep the health is whole, and its figure the most there is: a dish's gift of health seen
            // before may have run out since. Else the most seen stands for it.
            if (homestead_.Sleeps() != homesteadSleeps_) freshFromSleep_ = true;
            homesteadSleeps_ = homestead_.Sleeps();
            maxHp_ = freshFromSleep_ ? hp_ : std::max(maxHp_, hp_);
            freshFromSleep_ = false;
        }
        row = {};
    }
}

void Adventurer::Step(const Screen& s) {
    if (s.scene != scene_) {
        // A scene begun afresh: the map's view stands as it was made.
        scene_ = s.scene;
        tilted_ = false;
        view_ = View{};
    }
    if (s.scene == "Start") {
        if (!Start(s)) player_.Wait(0.5);
        return;
    }
    if (!s.options.empty()) {
        for (const Widget& w : s.widgets)
            if (w.tappable && w.text == s.options.front()) return player_.Tap(w);
    }
    if (s.talking) return player_.Tap(kFigureX, 700);
    activity_ = "fights";
    if (Battle(s)) return;
    activity_ = "loot and level-up notices";
    if (AfterBattle(s)) return;
    activity_ = "chests' locks";
    if (PickLock(s)) return;
    activity_ = "windows, notices and the start";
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
    if (s.scene == "House") {
        activity_ = "the house: sleep, shops, workbench";
        return House(s);
    }
    if (s.scene != "Main") {
        activity_ = DungeonRunner::IsDungeon(s.scene) ? "dungeons" : "the farm";
        if (!homestead_.Step(s, Me())) player_.Wait(0.5);
        return;
    }
    if (!onMap_) {
        onMap_ = true;
        Milestone("the start and its help pages are done");
    }
    if (!equipped_) {
        if (const Widget* equip = s.Showing("Equip")) {
            player_.Tap(*equip);
            equipped_ = true;
            weapon_ = kSword;
            Milestone("equipped the apprentice's sword");
            return;
        }
        for (const Widget& w : s.widgets)
            if (w.tappable && w.name == "IVItemNode" && w.text.starts_with(kSword)) return player_.Tap(w);
        // A bag open without the sword in it: the sword is in the hand already.
        if (s.Named("IVCloseButton")) {
            equipped_ = true;
            weapon_ = kSword;
        } else if (const Widget* bag = s.Named("InventoryButton")) {
            player_.Tap(*bag);
            return player_.Wait(1);
        }
    }
    if (Merchant::Talking(s)) return Trade();
    // A dungeon's panel, opened to go in.
    if (const Widget* enter = s.Named("EnterButton"); enter && entering_) {
        entering_ = false;
        activity_ = "dungeons";
        player_.Tap(*enter);
        return player_.Wait(3);
    }
    entering_ = false;
    // Whatever window is still open goes, so that the map can be played.
    if (const Widget* close = s.Named("IVCloseButton")) return player_.Tap(*close);
    if (const Widget* close = s.Named("CloseButton")) return player_.Tap(*close);
    activity_ = "the bag and the skills";
    if (LearnSkills(s) || EquipStrongest(s)) return;
    activity_ = "windows, notices and the start";
    if (!tilted_) {
        // Tilted up towards the horizon, the view reaches down the streets around, where enemies wait.
        tilted_ = true;
        player_.Drag(kFigureX, 600, kFigureX, 400);
        view_.pitch = kLowPitch;
        return;
    }
    HourTurns();
    CountFight();
    Sight(s);
    activity_ = "eating";
    if (Eat(s)) return;
    activity_ = "going home to rest";
    if (Recover(s)) return;
    activity_ = "the notebook and the gate bosses";
    if (Notebook(s)) return;
    // A look round every hundred metres, and at once for a boss just summoned.
    const bool bossSeen =
        std::any_of(known_.begin(), known_.end(), [](const Known& k) { return k.name == "level_boss"; });
    // The view turns only on the bare map: under a window a drag turns nothing.
    if (s.Named("InventoryButton") && (Between(here_, lookedAroundAt_) > 100.0 ||
                                       (summoned_ && !bossSeen && Between(here_, lookedAroundAt_) > 30.0))) {
        activity_ = "looking round";
        return LookAround();
    }
    if (Hunt(s)) return;
    activity_ = "walking into new streets";
    Explore();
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
        if (inBattle_ && !fightingBoss_ && !master_ && !homestead_.InDungeon()) Record(foeKind_, foeLevel_, false);
        inBattle_ = false;
        fightWon_ = false;
        fightingBoss_ = false;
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
        CountFight();
        inBattle_ = true;
        master_ = false;
        escapeTries_ = 0;
        battleFrom_ = player_.Seconds();
        fightToCount_ = true;
        expBefore_ = nextExp_ ? LevelTop(level_) - *nextExp_ : 0;
        potionsThisBattle_ = 0;
        fleeing_ = false;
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
            foeKind_ = KindIn(w.text);
            foeLevel_ = enemyLevel;
            fleeing_ = !fightingBoss_ && !homestead_.InDungeon() &&
                       (WorthFleeing(level_, nextExp_.value_or(1), enemyLevel, crowned, blow) ||
                        (hard && BlowsFor(enemyLevel, blow) > kHardBlows) || Avoided(foeKind_, enemyLevel));
            std::fprintf(stderr, "bot: level %d, %d to the next, meets%s%s\n", level_, nextExp_.value_or(-1),
                         w.text.c_str(), fleeing_ ? ", and flees" : "");
        }
    }
    // An enemy that gathered its strength strikes three times as hard next: that blow is guarded against.
    if (const Widget* move = s.Saying("Gathering Strength"); move && !fleeing_) {
        if (const Widget* guard = s.Named("GuardButton")) {
            player_.Tap(*guard);
            player_.Wait(1.5);
            // The words stay up while the enemy's turn begins: the next look must not guard again.
            player_.Wait(1.5);
            return true;
        }
    }
    // Low on health: the heal skill while the will lasts; it takes the turn. Against a boss the potions go first,
    // and the will on double blows; against others, once the strike is learned, only what the boss will not need.
    if (maxHp_ > 0 && hp_ * 100 < maxHp_ * kLowHealth && wp_ >= kHealWill &&
        (fightingBoss_ || master_ ? !potionsLeft_ : SpareWill())) {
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
    if (StrikeTwice(s)) return true;
    // Then a potion, when the bag still has one; it takes the turn too.
    // Against an ordinary enemy only at the last, to keep them for the boss.
    // Not while the last potion's fatigue lasts: the potion is refused and the turn stays the player's, so it would
    // be tried again and again.
    const bool boss = fightingBoss_ || master_;
    const int drinkBelow = boss ? kLowHealth : kLowHealth / 2;
    const bool fatigued = std::any_of(s.widgets.begin(), s.widgets.end(), [](const Widget& w) {
        return w.name == "EffectName" && w.text == kPotionFatigue;
    });
    if (maxHp_ > 0 && hp_ * 100 < maxHp_ * drinkBelow && !fatigued &&
        (boss || potionsThisBattle_ < kPotionsPerBattle)) {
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
            potionsLeft_ = false;
            player_.Back();
        }
    }
    // A master that takes much of the health early (some breathe fire, and each crystal left makes it stronger) is
    // run from before it wins, which would cost things from the bag: it waits, rested, for another visit.
    constexpr int kLosing = 60;
    if (master_ && maxHp_ > 0 && hp_ * 100 < maxHp_ * kLosing) fleeing_ = true;
    // So is one that heals as fast as it is struck: a fight that has gone on for minutes goes on no longer.
    constexpr double kLongestFight = 300.0;
    const bool stalled = !fightingBoss_ && player_.Seconds() - battleFrom_ > kLongestFight;
    if (stalled) fleeing_ = true;
    // Each try that fails gives the enemy a free turn; against one stronger than the player the tries seldom work,
    // and after a few it is fought out, with the heals and potions as any fight.
    constexpr int kEscapeTries = 2;
    if (fleeing_ && escapeTries_ >= kEscapeTries && !master_ && !stalled) fleeing_ = false;
    if (fleeing_) {
        if (const Widget* escape = s.Named("EscapeButton")) {
            ++escapeTries_;
            // Out of it, the player leaves that enemy be for a good while.
            for (Known& k : known_)
                if (k.id == targetId_) k.leftUntil = player_.Seconds() + 900;
            player_.Tap(*escape);
            player_.Wait(1.5);
            return true;
        }
    }
    player_.Tap(*attack);
    player_.Wait(1.5);
    return true;
}

bool Adventurer::SpareWill() const {
    return wp_ >= kHealWill + (strikes_ ? kBossWill : 0);
}

bool Adventurer::StrikeTwice(const Screen& s) {
    // Against ordinary enemies the sword does; the will is kept for the boss, whose drains outlast single blows.
    if (!(fightingBoss_ || master_) || fleeing_ || wp_ < kStrikeWill) return false;
    if (maxHp_ > 0 && hp_ * 100 < maxHp_ * kLowHealth) return false;
    const Widget* skills = s.Named("SkillButton");
    if (!skills) return false;
    player_.Tap(*skills);
    player_.Wait(0.5);
    for (const Widget& w : player_.Look().widgets) {
        if (!w.tappable || !w.text.starts_with(kStrikeSkill)) continue;
        player_.Tap(w);
        player_.Wait(3);
        wp_ -= kStrikeWill;
        return true;
    }
    player_.Back();
    return false;
}

bool Adventurer::LearnSkills(const Screen& s) {
    // A level's points are spent once, on the map, with no other window open.
    if (level_ <= learnedAtLevel_ || s.Named("IVCloseButton") || s.Named("CloseButton")) return false;
    const Widget* skills = s.Named("SkillButton");
    if (!skills) return false;
    learnedAtLevel_ = level_;
    player_.Tap(*skills);
    player_.Wait(0.5);
    Screen list = player_.Look();
    // The first opening shows the page on skills.
    if (const Widget* close = list.Showing("Close")) {
        player_.Tap(*close);
        player_.Wait(0.5);
        list = player_.Look();
    }
    const Widget* learn = list.Showing("Learn skills");
    if (!learn) return true;
    player_.Tap(*learn);
    player_.Wait(0.5);
    // The window opens on one class: the others are turned to until the wanted skill's row shows. Learned to its
    // highest level, a skill has no row, and the next one wanted is looked for.
    for (const char* wanted : kSkillsToLearn) {
        for (int turns = 0; turns < kSkillClasses;) {
            const Screen window = player_.Look();
            if (window.Number("RemainSkillPointText", "Skill points: ").value_or(0) <= 0) return true;
            const Widget* row = nullptr;
            for (const Widget& w : window.widgets)
                if (w.tappable && w.text.starts_with(wanted)) row = &w;
            if (!row) {
                const Widget* next = window.Named("NextClassButton");
                if (!next) return true;
                player_.Tap(*next);
                player_.Wait(0.5);
                ++turns;
                continue;
            }
            const std::string name = row->text.substr(0, row->text.find(" LV."));
            const int level = std::atoi(row->text.c_str() + row->text.find(" LV.") + 4) + 1;
            player_.Tap(*row);
            player_.Wait(0.5);
            const Widget* yes = player_.Look().Named("LearnButton");
            if (!yes) break;
            player_.Tap(*yes);
            player_.Wait(0.5);
            // Refused, for want of the class's level: the panel stays open, and the next skill is looked for.
            if (const Widget* keep = player_.Look().Named("CloseDetailButton")) {
                player_.Tap(*keep);
                player_.Wait(0.5);
                break;
            }
            Milestone("learned " + name + " LV." + std::to_string(level));
            strikes_ = strikes_ || wanted == kStrikeSkill;
        }
    }
    // The learning window, then the list: the map's own close buttons take them on the next looks.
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
        std::fprintf(stderr, "bot: the fight is over at %d of %d health, %d will\n", hp_, maxHp_, wp_);
        fightWon_ = !fleeing_;
        if (!fleeing_ && !fightingBoss_ && !master_ && !homestead_.InDungeon()) Record(foeKind_, foeLevel_, true);
        if (!fleeing_) {
            Forget(targetId_);
            ++wins_;
            if (wins_ == 1) Milestone("first win");
        }
        if (fightingBoss_) {
            Milestone("gate boss beaten: " + boss_);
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

bool Adventurer::EquipStrongest(const Screen& s) {
    const bool crowded = bagRoom_ > 0 && bagCount_ > bagRoom_ - kRoomLow;
    if ((!lootTaken_ && !crowded) || player_.Seconds() < nextBagLook_) return false;
    const Widget* bag = s.Named("InventoryButton");
    if (!bag) return false;
    lootTaken_ = false;
    nextBagLook_ = player_.Seconds() + 60;
    player_.Tap(*bag);
    player_.Wait(1);
    // The weapons alone, the strongest first, in the list that the sort and filter panel leaves once closed.
    Screen list = player_.Look();
    if (const Widget* weapons = list.Showing("Weapons")) {
        player_.Tap(*weapons);
        player_.Wait(1);
        Screen panel = player_.Look();
        if (const Widget* sort = panel.Named("sortDropdown"); sort && sort->text != "Strongest first") {
            player_.Tap(*sort);
            player_.Wait(0.5);
            if (const Widget* strongest = player_.Look().Showing("Strongest first")) player_.Tap(*strongest);
            player_.Wait(0.5);
            panel = player_.Look();
        }
        if (const Widget* close = panel.Named("CloseButton")) player_.Tap(*close);
        player_.Wait(0.5);
        list = player_.Look();
    }
    const Widget* best = nullptr;
    int bestStrength = 0;
    int inHand = 0;
    for (const Widget& w : list.widgets) {
        if (!w.tappable || w.name != "IVItemNode") continue;
        const std::optional<WeaponRow> row = ReadWeaponRow(w.text);
        if (!row) continue;
        if (row->name == weapon_) inHand = std::max(inHand, row->strength);
        if (row->strength > bestStrength) {
            best = &w;
            bestStrength = row->strength;
        }
    }
    // A row out of view is no reason to take a weaker one: the hand's strength as last read stands for it.
    if (best && bestStrength > std::max(inHand, strength_)) {
        const std::string name = ReadWeaponRow(best->text)->name;
        player_.Tap(*best);
        player_.Wait(0.5);
        if (const Widget* equip = player_.Look().Showing("Equip")) {
            player_.Tap(*equip);
            player_.Wait(0.5);
            // With more than one weapon slot, the new weapon takes the first, in the hand.
            if (const Widget* slot = player_.Look().Named("Slot0")) {
                player_.Tap(*slot);
                player_.Wait(0.5);
            }
            weapon_ = name;
            strength_ = bestStrength;
            Milestone("equipped " + name + ", strength " + std::to_string(bestStrength));
        }
    }
    if (crowded) ThrowAwayWeakest();
    // The bag closes on the next look, with the map's own close button.
    return true;
}

void Adventurer::ThrowAwayWeakest() {
    int thrown = 0;
    for (int tries = 0; tries < kRoomCleared * 2; ++tries) {
        Screen list = player_.Look();
        ReadStatus(list);
        if (bagCount_ <= bagRoom_ - kRoomCleared) break;
        // The weapon's discard closes the item window and opens the bag anew on everything: the weapons again.
        if (const Widget* weapons = list.Showing("Weapons")) {
            player_.Tap(*weapons);
            player_.Wait(1);
            list = player_.Look();
            if (const Widget* close = list.Named("CloseButton")) player_.Tap(*close);
            player_.Wait(0.5);
            list = player_.Look();
        }
        std::vector<std::pair<int, const Widget*>> rows;
        for (const Widget& w : list.widgets) {
            if (!w.tappable || w.name != "IVItemNode") continue;
            if (const std::optional<WeaponRow> row = ReadWeaponRow(w.text)) rows.emplace_back(row->strength, &w);
        }
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // The weakest row in view, below the strongest few and weaker than the strongest, which is in the hand.
        const Widget* weakest = nullptr;
        for (std::size_t i = kWeaponsKept; i < rows.size(); ++i)
            if (rows[i].first < rows.front().first && rows[i].second->y > 0 && rows[i].second->y < 900)
                weakest = rows[i].second;
        if (!weakest) break;
        const std::string name = ReadWeaponRow(weakest->text)->name;
        if (name == weapon_) break;
        player_.Tap(*weakest);
        player_.Wait(0.5);
        const Widget* discard = player_.Look().Showing("Discard");
        if (!discard) break;
        player_.Tap(*discard);
        player_.Wait(1);
        ++thrown;
    }
    if (thrown == 0) return;
    ReadStatus(player_.Look());
    Milestone("threw away " + std::to_string(thrown) + " weak weapons; the bag holds " + std::to_string(bagCount_) +
              " of " + std::to_string(bagRoom_));
}

bool Adventurer::Recover(const Screen& s) {
    // A summoned boss is met again only at full health, after a sleep.
    if (summoned_ && hp_ < maxHp_) wantsSleep_ = true;
    // The house and its farm call now and then: a night there, then the homestead's round.
    if (!summoned_ && homestead_.Due(Me())) wantsSleep_ = true;
    // Kept from home a while after a stand there, the player sleeps only when hurt.
    if (player_.Seconds() < awayFromHomeUntil_ && !Weak()) wantsSleep_ = false;
    const bool weak = s.Saying("too weak") != nullptr || Weak() || hp_ <= 0;
    if (!weak && !wantsSleep_) return false;
    // The heal skill first, from the skill list, while the will lasts.
    // Once the strike is learned, enough will for a few double blows is kept for the boss.
    if (const Widget* skills = s.Named("SkillButton"); skills && wp_ >= kHealWill && !wantsSleep_ && SpareWill()) {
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
            return true;
        }
        if (const Widget* close = player_.Look().Named("CloseButton")) player_.Tap(*close);
    }
    // Then a night in the house, which the player plants where it stands; the bed is free every five minutes, and
    // the house is waited in till then. The potions are kept for the gate's boss.
    wantsSleep_ = true;
    if (houseBuilt_ && EnterHouse(s)) return true;
    return PlantHouse(s);
}

bool Adventurer::Eat(const Screen& s) {
    // The panel shows one effect at a time and changes it every two seconds: hunger is noted when it shows, though
    // not just after a meal, while the line still shows what it showed before.
    if (player_.Seconds() > fedAt_ + 5.0)
        for (const Widget& w : s.widgets)
            if (w.name == "EffectName" && w.text == "Hunger") hungry_ = true;
    // With none left, the bag is looked at again now and then, for rations that fights dropped.
    if (hungry_ && !rationsLeft_ && player_.Seconds() > fedAt_ + kLookForFoodEvery) rationsLeft_ = true;
    if (!hungry_ || !rationsLeft_) return false;
    // The bag's food, and the row of what is eaten: a dish, which fills the stomach at once, before the rations.
    auto rations = [this](bool dishes = false) -> std::optional<Widget> {
        if (const Widget* bag = player_.Look().Named("InventoryButton")) {
            player_.Tap(*bag);
            player_.Wait(1);
        }
        if (const Widget* food = player_.Look().Named("FoodButton")) {
            player_.Tap(*food);
            player_.Wait(0.5);
        }
        std::optional<Widget> ration;
        for (const Widget& w : player_.Look().widgets) {
            if (!w.tappable || w.name != "IVItemNode") continue;
            if (w.text.starts_with(kRation)) ration = w;
            if (dishes && !w.text.starts_with(kRation) && Fills(w.text.substr(0, w.text.find(" (")))) return w;
        }
        return ration;
    };
    if (!s.Named("InventoryButton")) return false;
    const std::optional<Widget> row = rations(true);
    if (!row) {
        // The house's shops sell them: a sleep there, and a look at its shops.
        rationsLeft_ = false;
        rations_ = 0;
        fedAt_ = player_.Seconds();
        wantsSleep_ = true;
        Milestone("hungry, with no rations left");
        return true;
    }
    const int before = RationsIn(row->text);
    player_.Tap(*row);
    player_.Wait(0.5);
    const Widget* use = player_.Look().Showing("Use");
    if (!use) return true;
    // Eaten, rations fill the stomach, as many as it takes; the bag closes.
    player_.Tap(*use);
    player_.Wait(1);
    hungry_ = false;
    fedAt_ = player_.Seconds();
    if (!row->text.starts_with(kRation)) {
        larder_.dishes = std::max(0, larder_.dishes - 1);
        Milestone("hungry: ate a dish, " + row->text.substr(0, row->text.find(" (")));
        return true;
    }
    const std::optional<Widget> left = rations();
    rations_ = left ? RationsIn(left->text) : 0;
    Milestone("hungry: ate " + std::to_string(before - rations_) + " rations, " + std::to_string(rations_) + " left");
    // The bag closes on the next look, with the map's own close button.
    return true;
}

bool Adventurer::PlantHouse(const Screen& s) {
    const Widget* bag = s.Named("InventoryButton");
    if (!bag) return false;
    player_.Tap(*bag);
    player_.Wait(1);
    Screen inventory = player_.Look();
    for (const Widget& w : inventory.widgets) {
        if (!w.tappable || w.name != "IVItemNode" || !w.text.starts_with(kHouseSeed)) continue;
        player_.Tap(w);
        player_.Wait(0.5);
        if (const Widget* plant = player_.Look().Showing("Plant")) {
            player_.Tap(*plant);
            // The house grows from its seed in ten seconds.
            player_.Wait(12);
            houseBuilt_ = true;
            houseAt_ = player_.Seconds();
            if (plantTries_++ == 0) Milestone("planted the house seed and the house grew");
        }
        break;
    }
    if (const Widget* close = player_.Look().Named("IVCloseButton")) player_.Tap(*close);
    if (!houseBuilt_) {
        // No room here to plant: a few steps on.
        Walk(0, 10);
        return true;
    }
    const Screen after = player_.Look();
    Sight(after);
    if (!EnterHouse(after)) {
        // Refused, with something too near: planted again a little way off once the seed may be used again.
        houseBuilt_ = false;
        Walk(12, 0);
        player_.Wait(20);
    }
    return true;
}

bool Adventurer::EnterHouse(const Screen& s) {
    for (const Thing& t : s.things) {
        if (t.name != "house" || t.x < 0 || t.x > 539 || t.y < 0 || t.y > 959) continue;
        if (Between(SeenAt(t, view_), {}) > kReach * 2) continue;
        if (++houseTaps_ > 3) {
            // The door stays shut while an enemy that has noticed the player stands near: away from it first.
            houseTaps_ = 0;
            houseBuilt_ = false;
            Walk(-kStride, 0);
            Walk(-kStride, 0);
            return true;
        }
        player_.Tap(t);
        player_.Wait(2);
        return true;
    }
    // Not at hand: planted anew where the player stands, which moves the house here.
    return false;
}

void Adventurer::House(const Screen& s) {
    houseTaps_ = 0;
    if (BuyRations(s)) return;
    if (wantsSleep_) {
        if (const Widget* sleep = s.Showing("Sleep")) {
            player_.Tap(*sleep);
            player_.Wait(5);
            wantsSleep_ = false;
            freshFromSleep_ = true;
            nextSleep_ = player_.Seconds() + kSleepEvery;
            if (!slept_) Milestone("slept in the house");
            slept_ = true;
            return;
        }
        // The bed is taken still: its button counts down the seconds.
        if (const Widget* bed = s.Named("SleepButton")) {
            const int left = std::atoi(bed->text.c_str());
            player_.Wait(std::clamp(left, 1, 30));
            return;
        }
    }
    if (homestead_.Step(s, Me())) return;
    if (const Widget* back = s.Showing("Back to the world map")) {
        shopped_ = false;
        player_.Tap(*back);
        player_.Wait(2);
        return;
    }
    player_.Wait(0.5);
}

bool Adventurer::BuyRations(const Screen& s) {
    // A meal from hungry takes about eight rations, which fill the stomach.
    constexpr int kRationsWanted = 16;
    constexpr int kHeartCoinsEach = 100;
    if (shopped_ || rations_ >= kRationsWanted || wantsSleep_ || !s.Showing("Heart shop")) return false;
    shopped_ = true;
    const int before = rations_;
    // The heart shop sells as many as its count says, for the coins that walking brings.
    if (const Widget* open = s.Showing("Heart shop")) {
        player_.Tap(*open);
        player_.Wait(1);
        const Screen window = player_.Look();
        const Widget* coins = window.Shown("CoinAmount");
        const int count =
            std::min(coins ? std::atoi(coins->text.c_str()) / kHeartCoinsEach : 0, kRationsWanted - rations_);
        if (const Widget* product = window.Showing("Ration 100HC"); product && count > 0) {
            player_.Tap(*product);
            player_.Wait(0.3);
            for (int i = 1; i < count; ++i) {
                const Widget* more = player_.Look().Showing("+");
                if (!more) break;
                player_.Tap(*more);
            }
            if (const Widget* buy = player_.Look().Showing("Buy")) {
                player_.Tap(*buy);
                player_.Wait(1);
                rations_ += count;
            }
        }
        if (const Widget* close = player_.Look().Named("CloseButton")) player_.Tap(*close);
        player_.Wait(1);
    }
    // The stone shop sells one a purchase, for the rare stones that quests give; it says when they run short.
    if (const Widget* open = player_.Look().Showing("Stone shop"); open && rations_ < kRationsWanted) {
        player_.Tap(*open);
        player_.Wait(1);
        while (rations_ < kRationsWanted) {
            const Screen window = player_.Look();
            const Widget* product = window.Showing("Ration 10RS");
            if (!product) break;
            player_.Tap(*product);
            player_.Wait(0.3);
            const Screen chosen = player_.Look();
            const Widget* buy = chosen.Showing("Buy these");
            if (!buy || chosen.Saying("not enough") || chosen.Saying("Not enough")) break;
            player_.Tap(*buy);
            player_.Wait(1);
            if (player_.Look().Saying("enough")) break;
            ++rations_;
        }
        if (const Widget* close = player_.Look().Named("CloseButton")) player_.Tap(*close);
        player_.Wait(1);
    }
    if (rations_ > before) {
        rationsLeft_ = true;
        Milestone("bought " + std::to_string(rations_ - before) + " rations in the house");
    }
    return true;
}

void Adventurer::Trade() {
    const auto k = std::find_if(known_.begin(), known_.end(), [this](const Known& n) { return n.id == targetId_; });
    merchant_.SetCooking(homestead_.HasDevice());
    merchant_.TradeOnMap(k != known_.end() ? k->at : here_, larder_);
    if (larder_.Fullness() > 0) rationsLeft_ = true;
    Forget(targetId_);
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
            // A gate boss is met rested, at full health.
            if (hp_ < maxHp_) {
                wantsSleep_ = true;
                break;
            }
            player_.Tap(row);
            player_.Wait(1);
            if (const Widget* summon = player_.Look().Showing("Summon")) {
                player_.Tap(*summon);
                player_.Wait(1);
                summoned_ = true;
                // It stands somewhere near: a look round finds it.
                lookedAroundAt_ = {1e9, 1e9};
                Milestone("summoned the gate boss: " + row.text);
                return true;
            }
        }
    }
    if (const Widget* close = player_.Look().Named("CloseButton")) player_.Tap(*close);
    return true;
}

bool Adventurer::Hunt(const Screen& s) {
    Known* target = Target();
    if (!target) return false;
    activity_ = target->name == "enemy"        ? "walking to monsters"
                : target->name == kChest       ? "walking to chests"
                : target->name == "level_boss" ? "walking to the gate boss"
                : target->name == kEntrance    ? "walking to dungeon entrances"
                                               : "walking to drops";
    if (target->id != targetId_) {
        targetId_ = target->id;
        tapsOnTarget_ = 0;
        std::fprintf(stderr, "bot: makes for the %s LV.%d %.0f m off\n", target->name.c_str(), target->level,
                     Between(here_, target->at));
    }
    if (const double off = Between(here_, target->at); off > kReach) {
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
        Walk(target->at.north - here_.north, target->at.east - here_.east);
        target->spent += player_.Seconds() - before;
        return true;
    }
    // At hand: tapped where the screen shows it.
    for (const Thing& t : s.things) {
        if (t.name != target->name || t.x < 0 || t.x > 539 || t.y < 0 || t.y > 959) continue;
        const Spot at = SeenAt(t, view_);
        if (Between({here_.north + at.north, here_.east + at.east}, target->at) > kSameThing) continue;
        if (target->name == kMaterial && tapsOnTarget_ == 0) ++gathered_;
        if (++tapsOnTarget_ > (target->name == kMaterial ? kMaterialTaps : 3)) {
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
        player_.Tap(t);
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
    // Something to gather past the first gate, until the homestead has a device; a merchant while the bag is short
    // of food or crowded: it buys what the bag spares and sells food.
    if (k.name == kMaterial)
        return level_ >= 5 && !homestead_.HasDevice() && gathered_ < kMostGathered ? std::optional<double>(length / 2.0)
                                                                                   : std::nullopt;
    if (k.name == "npc")
        return merchant_.Worth(k.at, level_, larder_, bagRoom_ > 0 && bagCount_ > bagRoom_ - kRoomCleared)
                   ? std::optional<double>(length / 2.0)
                   : std::nullopt;
    // Past the first gate the chests give mostly weapons that the bag throws away again (some seventeen an hour),
    // and loot far off is worth as little a walk as the weakest fight.
    const bool pastGate = level_ >= 5;
    if (k.name == kDrop) return length / (pastGate ? 1.5 : 4.0);
    if (k.name == kChest) return length / (pastGate ? 1.0 : 3.0);
    const int toNext = nextExp_.value_or(1);
    if (k.name == kEntrance) return EntranceCost(k, length, toNext);
    // Unread from afar: below the top worth a walk at a fair guess; at the top, where only a few will do, the walk
    // goes on into new streets, whose enemies stand at the player's level, reading the labels as they come near.
    if (k.level == 0) return toNext <= 0 ? std::nullopt : std::optional<double>(length / 2.0);
    if (Avoided(k.kind, k.level)) return std::nullopt;
    const int blow = k.hard && level_ >= kHardFromLevel ? Blow() * kCutThrough / 100 : Blow();
    if (WorthFleeing(level_, toNext, k.level, k.crowned, blow)) return std::nullopt;
    if (k.hard && level_ >= kHardFromLevel && BlowsFor(k.level, blow) > kHardBlows) return std::nullopt;
    if (toNext <= 0) return length / 4.0;
    // Below the top, a crowned enemy, which fights with a gift of its own, only once the weapon fells it in three
    // blows; it gives half as much again.
    constexpr int kCrownedBlows = 3;
    if (k.crowned && BlowsFor(k.level, blow) > kCrownedBlows) return std::nullopt;
    return length / ExperienceFor(level_, k.level, k.crowned);
}

std::optional<double> Adventurer::EntranceCost(const Known& k, double length, int toNext) const {
    // Past the first gate, entered rested and fed, and only at a level's top, where the map's monsters give nothing
    // but the rare crowned ones: a master's fight is a gamble (some breathe fire, and each crystal left standing makes
    // it stronger), and one lost costs things from the bag. At a gate level's top only the gate's boss does.
    constexpr int kFirstLevel = 5;
    if (level_ < kFirstLevel || k.cleared || hungry_ || Weak() || toNext > 0) return std::nullopt;
    if ((level_ + 1) % 5 == 0) return std::nullopt;
    // Its monsters stand about its level and up to two above, fought out one after the other with no way round them;
    // some (the slimes) shrug off half of a blade's cut: the weapon must fell the strongest in two blows on paper,
    // for a player at its level with a weapon that takes three lost its fights there again and again. Its master,
    // at its level, must be of the player's level at least to take it through. One unread from afar, at a guess.
    constexpr double kWorth = 12.0;
    constexpr int kMostBlows = 2;
    if (BlowsFor(level_ + 2, Blow()) > kMostBlows) return std::nullopt;
    if (k.level == 0) return length / (kWorth / 4);
    if (k.level < level_ || BlowsFor(k.level + 2, Blow()) > kMostBlows) return std::nullopt;
    return length / kWorth;
}

void Adventurer::Forget(int id) {
    std::erase_if(known_, [id](const Known& k) { return k.id == id; });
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
                if (auto lv = LevelIn(label->text.substr(0, label->text.find('\n')))) same->level = *lv;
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
