#pragma once

#include <optional>
#include <string>

#include "tools/bot/Screen.h"

namespace Bot {

// A ring as its row in the bag shows it: its name, then each attribute's sign and the resistance it gives. An
// enemy's blow hurts by its attribute's value less the player's resistance to it, so the sum is what a ring is worth
// against monsters of every kind.
struct RingRow {
    std::string name;
    int resistance = 0;
};

// A ring's row where the bag's list shows it.
struct SeenRing {
    RingRow row;
    Widget widget;
};

// Nothing for a row that is no ring's (a weapon's row says "ATK" first).
std::optional<RingRow> ReadRingRow(const std::string& text);

}  // namespace Bot
