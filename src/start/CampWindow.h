#pragma once

namespace Hollowmere {

class TreasureChest;

// The layer of models on show inside windows; the world's camera leaves it out.
inline constexpr int kShowcaseLayer = 8;

// The camp window over the yard: the adventurer, their purse and health, the bag, a name to type, the language,
// music and its volume, and the buttons that set the knight walking or resting. It hears `chest` open.
void BuildCampWindow(TreasureChest& chest);

}  // namespace Hollowmere
