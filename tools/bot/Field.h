#pragma once

#include <initializer_list>
#include <string_view>

#include "tools/bot/Player.h"
#include "tools/bot/Screen.h"

namespace Bot {

// A field (the farm, a dungeon) is played by its things' menus: a tap on a thing opens the choices it offers, and
// the figure walks up to it for the one tapped.
// Whether a thing shows where a tap reaches it, between the status panel above and the buttons below.
bool Reachable(const Thing& t);
// Two quick taps on the ground walk the figure there: towards the thing, as far as a tap reaches.
void WalkTowards(Player& player, const Thing& t);
// The thing of that name on the picture nearest the camera; nothing when none shows.
const Thing* Nearest(const Screen& s, std::string_view name);
// The same for a thing whose name starts so, as the enemies' ("FieldSlime", "FieldRockWarrior").
const Thing* NearestStarting(const Screen& s, std::string_view prefix);

// Taps the thing and then the choice of its menu named so ("interact_warp"), and waits that long for it; false when
// the menu did not offer it, and the menu is closed again.
bool Choose(Player& player, const Thing& t, std::string_view choice, double wait);

// Works an item window's buttons in turn ("Place", then "Place here"), a later one first where both show, tapping
// away the help page that a first use shows; looks at most that often. True once the last button was tapped.
bool TapThrough(Player& player, std::initializer_list<std::string_view> buttons, int looks);

}  // namespace Bot
