#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/bot/Adventurer.h"
#include "tools/bot/AdventurerRules.h"
#include "tools/bot/Combiner.h"
#include "tools/bot/Tactics.h"

namespace Bot {

namespace {

using Rules::kDragonGate;

// At the blue dragon's level, the combiner's stones are read once an hour.
constexpr double kStoneLookEvery = 3600.0;

// A weapon's name as a list or a label shows it, its epithet on a line of its own or after a space, so that the
// bag's, the combiner list's and its label's may be compared.
std::string Plain(std::string name) {
    std::replace(name.begin(), name.end(), '\n', ' ');
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// A weapon's name as the combiner's list shows it, before its figures.
std::string WeaponNameIn(const std::string& row) {
    const std::optional<WeaponRow> weapon = ReadWeaponRow(row);
    return Plain(weapon ? weapon->name : row);
}

}  // namespace

bool Adventurer::SetStones(const Screen& s) {
    if (level_ != kDragonGate || (combineInto_.empty() && player_.Seconds() < nextStoneLook_)) return false;
    const Widget* device = s.Named("ManaCombineButton");
    if (!device) return false;
    nextStoneLook_ = player_.Seconds() + kStoneLookEvery;
    player_.Tap(*device);
    player_.Wait(1);
    // The combiner's window, its page for setting a stone, and a list opened from it: a row tapped closes the list.
    const auto close = [this] {
        const Screen window = player_.Look();
        if (const Widget* x = window.Named("CloseButton")) {
            player_.Tap(*x);
            player_.Wait(0.5);
        }
    };
    const Screen menu = player_.Look();
    const Widget* page = menu.Showing("Set a manastone");
    if (!page) {
        close();
        return true;
    }
    player_.Tap(*page);
    player_.Wait(0.5);
    const auto open = [this](const char* button) {
        const Screen window = player_.Look();
        const Widget* b = window.Named(button);
        if (!b) return std::vector<Widget>{};
        player_.Tap(*b);
        player_.Wait(1);
        return player_.Look().Rows("GeneralItemNode");
    };
    // The stones at hand, in the bag and the house storage, that are worth setting.
    std::vector<std::string> stones;
    for (const Widget& row : open("SelectManastoneButton")) {
        int count = 1;
        const std::string stone = StoneOf(row.text, &count);
        if (std::ranges::count(DragonStones(), stone) > 0) stones.insert(stones.end(), count, stone);
    }
    close();
    const bool more = std::ranges::any_of(
        stones, [this](const std::string& stone) { return std::ranges::count(stonesAtHand_, stone) == 0; });
    stonesAtHand_ = stones;
    // New stones call for the dragon's weapon to be chosen again, stones and all, at its gate.
    if (more) armedForDragon_ = false;
    if (combineInto_.empty()) {
        close();
        return true;
    }
    // Each stone chosen, into the weapon chosen: it out of the list first, then the stone, then the combining. The
    // combined weapon comes back as a new one of the same name.
    std::vector<std::string> set;
    for (const std::string& stone : stonesToSet_) {
        if (std::ranges::count(stonesAtHand_, stone) == 0) continue;
        const std::vector<Widget> weapons = open("SelectEquipButton");
        const auto weapon = std::ranges::find_if(
            weapons, [this](const Widget& w) { return WeaponNameIn(w.text) == Plain(combineInto_); });
        if (weapon == weapons.end()) {
            close();
            break;
        }
        player_.Tap(*weapon);
        player_.Wait(0.5);
        const Screen held = player_.Look();
        const Widget* chosen = held.Shown("CombineEquipText");
        if (!chosen || !Plain(chosen->text).starts_with(Plain(combineInto_))) {
            // Still in the hand, or gone: the list stays open.
            close();
            break;
        }
        const std::vector<Widget> rows = open("SelectManastoneButton");
        const auto row = std::ranges::find_if(rows, [&stone](const Widget& w) { return StoneOf(w.text) == stone; });
        if (row == rows.end()) {
            close();
            break;
        }
        player_.Tap(*row);
        player_.Wait(0.5);
        const Screen ready = player_.Look();
        const Widget* combine = ready.Named("CombineButton");
        if (!combine) break;
        player_.Tap(*combine);
        player_.Wait(1);
        // Done, the window asks for a weapon again; refused, it still shows the one chosen.
        const Screen done = player_.Look();
        const Widget* after = done.Shown("CombineEquipText");
        if (!after || Plain(after->text).starts_with(Plain(combineInto_))) break;
        set.push_back(stone);
        stonesAtHand_.erase(std::ranges::find(stonesAtHand_, stone));
    }
    close();
    std::string told;
    for (const std::string& stone : set) told += (told.empty() ? "" : ", ") + stone;
    if (set.empty()) {
        combineFailed_.insert(combineInto_);
        Milestone("the mana combiner set nothing into " + combineInto_);
    } else {
        Milestone("set " + told + " into " + combineInto_ + " at the mana combiner");
    }
    // The dragon's weapon is chosen again at its gate, the combined one among the others.
    combineInto_.clear();
    stonesToSet_.clear();
    armedForDragon_ = false;
    return true;
}

}  // namespace Bot
