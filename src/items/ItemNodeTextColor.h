#pragma once

#include <glm/vec4.hpp>

// The colour of an item's name in the item lists, by rarity: 0 orange, 4 blue, 5 magenta, any other white.
struct ItemNodeTextColor {
    static constexpr glm::vec4 Orange{1.0f, 0.5f, 0.0f, 1.0f};
    static glm::vec4 GetColor(int rarity);
};
