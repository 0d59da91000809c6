#pragma once

#include <glm/glm.hpp>

#include "platform/core/Enum.h"

namespace Engine::Ui {

// Where content sits inside a rectangle: of a layout group's children, of a label's text.
ENGINE_ENUM(Align, int, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// The alignment as fractions of the free room, x from the left and y from the bottom.
constexpr glm::vec2 AlignFraction(Align a) {
    const int i = static_cast<int>(a);
    const int column = i % 3, row = i / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

}  // namespace Engine::Ui
