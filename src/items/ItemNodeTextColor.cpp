/*
 * Maps a rarity to a palette colour; a value without a case, negative ones included, becomes
 * opaque white.
 */
#include "items/ItemNodeTextColor.h"

glm::vec4 ItemNodeTextColor::GetColor(int rarity) {
    switch (rarity) {
        case 0:
            return Orange;
        case 4:
            return Blue;
        case 5:
            return Magenta;
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}
