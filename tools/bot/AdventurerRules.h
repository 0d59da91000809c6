#pragma once

#include <string>

// What the adventurer's parts share: where the figure stands on the picture, how far a tap and a walk reach, the
// names of what the map shows, the will a heal and a double blow cost, and how much a blade cuts a slime.
namespace Bot::Rules {

// Where the player's figure stands on the picture.
inline constexpr int kFigureX = 270;
// A thing this near the figure can be tapped.
inline constexpr double kReach = 4.0;
// The longest walk between two looks, in metres.
inline constexpr double kStride = 40.0;
// Things on the map, by the names the look gives them.
inline constexpr const char* kChest = "chest";
inline constexpr const char* kDrop = "drop";
// A tree, a rock, a mushroom or a crystal on the map: a few taps gather it, each costing fullness. Past the first
// gate a few are gathered for the wood and stone of a campfire, until the homestead has a device.
inline constexpr const char* kMaterial = "material";
// A dungeon's entrance on the map: its monsters stand close together, and its master, at the dungeon's level or
// above, takes the player through a level's top as a crowned monster does.
inline constexpr const char* kEntrance = "local_field";
// The strike skill that skill points buy: two blows in one turn, for a few points of will.
inline constexpr const char* kStrikeSkill = "Double Strike LV.";
// What the first heal costs in will.
inline constexpr int kHealWill = 3;
// The gate of the blue dragon, the Frost Wyrm of Old, whose ice world freezes a cold player, and the dish that keeps
// the cold off.
inline constexpr int kDragonGate = 19;
inline constexpr const char* kWarmDish = "Hot Pot-au-feu";
// The room that a bag nearly full is cleared to, and below which it looks for a merchant.
inline constexpr int kRoomCleared = 20;
// A slime takes three tenths of a blade's cut or thrust: the weapon's blows count for that much against it.
inline constexpr int kCutThrough = 30;
// Even at the player's level, a slime that takes more blows than this outlasts the health in a long fight.
inline constexpr int kHardBlows = 5;
inline bool HardToCut(const std::string& text) {
    return text.find("Slime") != std::string::npos;
}
// Below it a slime's blows are too weak to matter.
inline constexpr int kHardFromLevel = 5;
// A monster's kind, as its label or its name in a fight shows it: the last line's words before its level.
inline std::string KindIn(const std::string& text) {
    std::string name = text.substr(0, text.rfind("LV."));
    if (const auto line = name.rfind('\n'); line != std::string::npos) name = name.substr(line + 1);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    return name;
}

}  // namespace Bot::Rules
