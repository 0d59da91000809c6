#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "tools/bot/Adventurer.h"
#include "tools/bot/AdventurerRules.h"

namespace Bot {

using namespace Rules;

namespace {

constexpr const char* kHouseSeed = "House seed";
// The bed takes this long between two sleeps.
constexpr double kSleepEvery = 300.0;

bool Near(const Widget& a, const Widget& b) {
    return std::abs(a.y - b.y) < 30;
}

}  // namespace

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
            // The door stays shut while an enemy that has noticed the player stands near: away from it first, each
            // time to another side, 80 m and, while it stays shut, 160 m after four times and 320 m after eight.
            std::string shown;
            for (const Widget& w : s.widgets)
                if (w.tappable || !w.text.empty()) shown += " | " + w.name + " " + w.text.substr(0, w.text.find('\n'));
            std::fprintf(stderr, "bot: the house's door stays shut under%s\n", shown.substr(0, 400).c_str());
            houseTaps_ = 0;
            houseBuilt_ = false;
            static constexpr double kAway[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
            const double away = 2 * kStride * (1 << std::min(doorShut_ / 4, 2));
            for (double walked = 0.0; walked < away; walked += kStride)
                Walk(kAway[doorShut_ % 4][0] * kStride, kAway[doorShut_ % 4][1] * kStride);
            ++doorShut_;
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
    doorShut_ = 0;
    const int idle = houseIdle_;
    houseIdle_ = 0;
    if (BuyRations(s)) return;
    if (SetStones(s)) return;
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
    // Kept from home after a stand there, the visit waits: out again at once.
    const bool away = player_.Seconds() < awayFromHomeUntil_;
    if (!away && homestead_.Step(s, Me())) return;
    if (const Widget* back = s.Showing("Back to the world map")) {
        shopped_ = false;
        player_.Tap(*back);
        player_.Wait(2);
        return;
    }
    // Nothing to do and the way out hidden, a few looks running, under a window that nothing else closes (a crafting
    // list left open when what was made went into no bag): its close button, else the back key.
    constexpr int kIdleLooks = 10;
    houseIdle_ = idle + 1;
    if (away || houseIdle_ > kIdleLooks) {
        houseIdle_ = 0;
        if (const Widget* close = s.Named("CloseButton"))
            player_.Tap(*close);
        else
            player_.Back();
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

bool Adventurer::ThrowAwaySpares(const Screen& s) {
    // Nearly full, though the weakest weapons went: past the first gate, every ten minutes at most.
    constexpr int kFullFrom = kRoomCleared / 2;
    constexpr double kSpareLookEvery = 600.0;
    constexpr int kFirstLevel = 5;
    if (level_ < kFirstLevel || bagRoom_ <= 0 || bagCount_ <= bagRoom_ - kFullFrom ||
        player_.Seconds() < nextSpareLook_ || !s.Named("InventoryButton"))
        return false;
    nextSpareLook_ = player_.Seconds() + kSpareLookEvery;
    int thrown = 0;
    for (const char* kind : {"AgricultureButton", "ToolButton", "EtcButton", "FoodButton", "PotionButton"}) {
        for (int tries = 0; tries < kRoomCleared * 2; ++tries) {
            // A discard opens the bag anew on everything: the kind again each time.
            if (const Widget* bag = player_.Look().Named("InventoryButton")) {
                player_.Tap(*bag);
                player_.Wait(1);
            }
            if (const Widget* filter = player_.Look().Named(kind)) {
                player_.Tap(*filter);
                player_.Wait(0.5);
            }
            const Screen list = player_.Look();
            ReadStatus(list);
            if (bagCount_ <= bagRoom_ - kRoomCleared) break;
            std::optional<Widget> row;
            int spare = 0;
            int all = 1;
            for (const Widget& w : list.widgets) {
                if (!w.tappable || w.name != "IVItemNode" || w.y <= 0 || w.y >= 800) continue;
                const Ware ware = ReadRow(std::string_view(w.text).substr(0, w.text.find('\n')));
                spare = SpareOf(ware);
                if (spare > 0) {
                    row = w;
                    all = ware.count;
                    break;
                }
            }
            if (!row) break;
            player_.Tap(*row);
            player_.Wait(0.5);
            const Widget* discard = player_.Look().Showing("Discard");
            if (!discard) break;
            player_.Tap(*discard);
            player_.Wait(1);
            // A stack asks how many, on a slider from none to all: its handle drawn as far along it as the spare
            // share, and back a step while the figure shown is more than that.
            const Screen asked = player_.Look();
            if (const Widget* slider = asked.Named("slider")) {
                const Widget* handle = asked.Named("Handle");
                const Widget* ok = asked.Named("confirmButton");
                if (!ok || !handle) break;
                const double step = 2.0 * (slider->x - handle->x) / all;
                int at = handle->x;
                int to = handle->x + static_cast<int>(step * spare);
                for (int drags = 0; drags < 4 && to != at; ++drags) {
                    player_.Drag(at, slider->y, to, slider->y);
                    player_.Wait(0.5);
                    const Screen now = player_.Look();
                    const Widget* figure = now.Named("infoText");
                    const Widget* moved = now.Named("Handle");
                    if (!figure || !moved) break;
                    at = moved->x;
                    const int shown = std::atoi(figure->text.c_str());
                    to = shown > spare ? at - static_cast<int>(std::ceil(step * (shown - spare))) : at;
                }
                const Widget* confirm = player_.Look().Named("confirmButton");
                if (!confirm) break;
                player_.Tap(*confirm);
                player_.Wait(1);
            }
            thrown += spare;
        }
    }
    for (const char* button : {"CloseButton", "IVCloseButton"})
        if (const Widget* close = player_.Look().Named(button)) {
            player_.Tap(*close);
            player_.Wait(0.5);
        }
    if (thrown > 0)
        Milestone("threw away " + std::to_string(thrown) + " spare things the merchants left; the bag holds " +
                  std::to_string(bagCount_) + " of " + std::to_string(bagRoom_));
    return true;
}

void Adventurer::ReadMaxWill(const Screen& s) {
    const Widget* status = s.Named("StatusButton");
    if (!status) return;
    player_.Tap(*status);
    player_.Wait(1);
    const Screen window = player_.Look();
    constexpr std::string_view kMaxWill = "Max WP: ";
    if (const Widget* figures = window.Saying(kMaxWill))
        maxWp_ = std::atoi(figures->text.c_str() + figures->text.find(kMaxWill) + kMaxWill.size());
    if (const Widget* close = window.Named("CloseButton")) player_.Tap(*close);
    player_.Wait(0.5);
}

bool Adventurer::Notebook(const Screen& s) {
    if (player_.Seconds() < nextNotebookLook_) return false;
    nextNotebookLook_ = player_.Seconds() + 120;
    const Widget* notes = s.Named("NoteButton");
    if (!notes) return false;
    // The will learned with skill points is not all there until walking brings it: the most there is is read.
    constexpr int kLongFightsFrom = 14;
    const bool longFight = level_ >= kLongFightsFrom && nextExp_.value_or(1) <= 0 && !summoned_;
    if (longFight) ReadMaxWill(s);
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
            // A gate boss is met rested, at full health; from the slime king of level 14 on, whose fights are long,
            // with nearly all the will too, which walking brings back.
            if (hp_ < maxHp_) {
                wantsSleep_ = true;
                break;
            }
            if (longFight && wp_ * 10 < maxWp_ * 9) break;
            // The blue dragon's cold is met warm: the dish first, and the summons at the next look.
            if (row.text.find("Frost Wyrm") != std::string::npos && WarmUp()) {
                nextNotebookLook_ = 0.0;
                return true;
            }
            player_.Tap(row);
            player_.Wait(1);
            if (const Widget* summon = player_.Look().Showing("Summon")) {
                player_.Tap(*summon);
                player_.Wait(1);
                // Where it finds no ground (water) it does not come: summoned again a few streets on.
                if (player_.Look().Saying("cannot appear here")) {
                    nextNotebookLook_ = player_.Seconds() + 60;
                    std::fprintf(stderr, "bot: the gate boss cannot appear here; summoned again elsewhere\n");
                    break;
                }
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

}  // namespace Bot
