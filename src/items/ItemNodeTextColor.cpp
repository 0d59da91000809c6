#include "items/ItemNodeTextColor.h"

glm::vec4 ItemNodeTextColor::GetColor(int rarity) {
    switch (rarity) {
        case 0:
            return {1.0f, 0.5f, 0.0f, 1.0f};
        case 4:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case 5:
            return {1.0f, 0.0f, 1.0f, 1.0f};
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}
