#pragma once

#include <nlohmann/json.hpp>
#include <utility>

#include "items/Item.h"
#include "items/loot/HowGot.h"

namespace Quarn::Item::Loot {

// One got item waiting to be shown, with how it was got.
struct GotItemLootInfo {
    GotItemLootInfo() = default;
    GotItemLootInfo(ItemDict info, HowGot how) : itemInfo(std::move(info)), howGot(how) {}

    // Quest rewards are the one thing a player may carry out of a dungeon that is not the player's own.
    bool CanOwnInUnsafeDungeon() const { return howGot == HowGot::quest_reward; }

    ItemDict itemInfo = ItemDict::object();
    HowGot howGot = HowGot::none;
};

}  // namespace Quarn::Item::Loot
