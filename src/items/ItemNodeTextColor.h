#pragma once

#include <glm/vec4.hpp>

// The colour of an item's name in the item lists, by rarity: 0 orange, 4 blue, 5 magenta, any other white.
struct ItemNodeTextColor {
    static glm::vec4 GetColor(int rarity);
};
