#pragma once

#include <array>

#include "platform/render/Painter.h"

namespace Engine {

// One piece of a sliced sprite: where it goes on the canvas (y up) and which texels it shows (y down).
struct SlicePiece {
    Rect target;
    Rect texels;
};

// Cuts a sprite into up to nine pieces: corners keep their size (one texel to one canvas unit), edges stretch one
// way and the centre both. When the target is smaller than two borders, the borders shrink in proportion, so the
// corners never overlap. Pieces of zero size are left out; the count comes back.
int NineSlice(const Rect& target, const Rect& region, const glm::vec4& border, std::array<SlicePiece, 9>& out);

}  // namespace Engine
