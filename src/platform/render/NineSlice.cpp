#include "platform/render/NineSlice.h"

#include <algorithm>

namespace Engine {

int NineSlice(const Rect& target, const Rect& region, const glm::vec4& border, std::array<SlicePiece, 9>& out) {
    const float left = std::max(border.x, 0.0f), bottom = std::max(border.y, 0.0f);
    const float right = std::max(border.z, 0.0f), top = std::max(border.w, 0.0f);
    const float sx = (left + right > target.w && left + right > 0.0f) ? target.w / (left + right) : 1.0f;
    const float sy = (bottom + top > target.h && bottom + top > 0.0f) ? target.h / (bottom + top) : 1.0f;

    // Columns and rows on the canvas (x right, y up) and in the texture (x right, y down).
    const float cx[4] = {target.x, target.x + left * sx, target.x + target.w - right * sx, target.x + target.w};
    const float cy[4] = {target.y, target.y + bottom * sy, target.y + target.h - top * sy, target.y + target.h};
    const float tx[4] = {region.x, region.x + left, region.x + region.w - right, region.x + region.w};
    // Texel rows from the bottom of the region upwards, matching cy.
    const float ty[4] = {region.y + region.h, region.y + region.h - bottom, region.y + top, region.y};

    int count = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect t{cx[col], cy[row], cx[col + 1] - cx[col], cy[row + 1] - cy[row]};
            if (t.w <= 0.0f || t.h <= 0.0f) continue;
            Rect s{tx[col], ty[row + 1], tx[col + 1] - tx[col], ty[row] - ty[row + 1]};
            out[static_cast<std::size_t>(count++)] = {t, s};
        }
    return count;
}

}  // namespace Engine
