#pragma once

#include <functional>

namespace Quarn::Item {

// What an item's use asks of the item window once it is done: the window closes, and with it the inventory, both
// without their sounds. A hook that is set stands in for the scene's window (tests).
struct ItemUseWindow {
    static inline std::function<void()> closeItemWindow;
    static inline std::function<void()> closeInventory;

    // The item window alone.
    static void CloseItemWindow();
    // The item window, then the inventory.
    static void CloseInventoryOnUseItem();
};

}  // namespace Quarn::Item
