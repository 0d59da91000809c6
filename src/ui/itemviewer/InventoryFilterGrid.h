#pragma once

namespace Quarn::UI::InventoryFilterGrid {

// The filter grid under the inventory list: six buttons a row, two rows, and a third in a dungeon for what was gathered
// there.
constexpr int kFilterColumns = 6;
constexpr float kFilterCellWidth = 160;
constexpr float kFilterCellHeight = 132;
constexpr float kFilterGap = 12;
constexpr float kFilterBottom = 32;

constexpr float FilterGridHeight(int rows) {
    return static_cast<float>(rows) * kFilterCellHeight + static_cast<float>(rows - 1) * kFilterGap;
}

}  // namespace Quarn::UI::InventoryFilterGrid
