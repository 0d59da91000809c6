#pragma once

#include <glm/vec4.hpp>

// The colour of an item's name by rarity, the one palette of every list, shop and pop-up: 0 orange, 4 blue,
// 5 magenta, any other white. Each is light enough to read on the dark slate panels.
struct ItemNodeTextColor {
    static constexpr glm::vec4 Orange{1.0f, 0.66f, 0.3f, 1.0f};
    static constexpr glm::vec4 Blue{0.56f, 0.76f, 1.0f, 1.0f};
    static constexpr glm::vec4 Magenta{1.0f, 0.56f, 1.0f, 1.0f};
    static glm::vec4 GetColor(int rarity);
};
