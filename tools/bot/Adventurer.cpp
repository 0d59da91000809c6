#include "tools/bot/Adventurer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/bot/AdventurerRules.h"
#include "tools/bot/Journal.h"
#include "tools/bot/Reach.h"
#include "tools/bot/Tactics.h"

namespace Bot {

using namespace Rules;

namespace {

// Tilted this far up, the view reaches down the streets to the horizon.
constexpr double kLowPitch = 8.0;
constexpr const char* kSword = "Apprentice's sword";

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
            if (fightingBoss_)
                Milestone("gate boss beaten: " + boss_ + ", at " + std::to_string(hp_) + " of " +
                          std::to_string(maxHp_) + " health, in " + tally_.Told());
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
        const bool atTop = nextExp_ && *nextExp_ <= 0;
        Step(s);
        ledger_.Spend(activity_, player_.Seconds() - before);
        // Experience stops at a level's top till a crowned monster or a boss takes the player through.
        if (atTop) ledger_.Spend("(of all above) at a level's top", player_.Seconds() - before);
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
    } else if (what == "the notebook and the gate bosses" || what == "walking to the gate boss" || summoned_) {
        // A summoned boss not met in all that time is out of reach, or gone: it is summoned anew.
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
    // Merchants travel on, and a drop or a thing to gather seen an hour ago, unseen since, is as good as gone.
    constexpr double kStale = 3600.0;
    std::erase_if(known_, [this](const Known& k) {
        const bool fleeting = k.name == "npc" || k.name == kDrop || k.name == kMaterial;
        return k.name == "enemy" || k.name == kChest ||
               (fleeting && level_ >= kPacedFrom && player_.Seconds() - k.seenAt > kStale);
    });
    lookedAroundAt_ = {1e9, 1e9};
    std::fprintf(stderr, "bot: the hour turns; what stood about is forgotten\n");
}

void Adventurer::CountFight() {
    if (!fightToCount_ || inBattle_ || !nextExp_) return;
    fightToCount_ = false;
    ledger_.Fought(LevelTop(level_) - *nextExp_ - expBefore_, fightWon_);
}

void Adventurer::ReadStatus(const Screen& s) {
    if (auto lv = LevelShown(s)) {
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
            maxWp_ = std::max(maxWp_, wp_);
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
    // At the blue dragon's level the house's offer to store the materials and mana stones carried is taken: a fight
    // given up loses things from the bag, not from there, and the combiner and the workbench take from both.
    if (const Widget* yes = s.Named("YesButton"); yes && level_ == kDragonGate && s.Saying("mana stone you carry"))
        return player_.Tap(*yes);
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
        // Kept from home after a stand there: out of the farm by its way back, or the back key.
        if (s.scene == "NewFarm" && player_.Seconds() < awayFromHomeUntil_) {
            if (const Widget* back = s.Named("BackButton"))
                player_.Tap(*back);
            else
                player_.Back();
            return player_.Wait(3);
        }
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
    if (LearnSkills(s) || EquipStrongest(s) || WearWarmRings(s) || ThrowAwaySpares(s)) return;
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

}  // namespace Bot
