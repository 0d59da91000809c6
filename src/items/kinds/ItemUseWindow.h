#pragma once

#include <functional>

namespace Quarn::Item {

// What an item's use asks of the item window once it is done: the window closes, and with it the inventory. The item
// views set these when they exist; until then a use closes nothing.
// The inventory screen registers its closing here.
struct ItemUseWindow {
    // The item window alone, without its sound.
    static inline std::function<void()> closeItemWindow;
    // The inventory screen, without its sound.
    static inline std::function<void()> closeInventory;

    static void CloseItemWindow() {
        if (closeItemWindow) closeItemWindow();
    }
    // The item window, then the inventory.
    static void CloseInventoryOnUseItem() {
        CloseItemWindow();
        if (closeInventory) closeInventory();
    }
};

}  // namespace Quarn::Item
