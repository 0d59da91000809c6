/*
 * Closes the item window, and on request the inventory after it, by running a hook where one is
 * set and otherwise calling the scene's canvas or manager if present.
 */
#include "items/kinds/ItemUseWindow.h"

#include "ui/IVCanvas.h"
#include "ui/UIManager.h"

namespace Quarn::Item {

void ItemUseWindow::CloseItemWindow() {
    if (closeItemWindow) {
        closeItemWindow();
        return;
    }
    if (IVCanvas* canvas = IVCanvas::Instance()) canvas->CloseItemWindow(false);
}

void ItemUseWindow::CloseInventoryOnUseItem() {
    CloseItemWindow();
    if (closeInventory) {
        closeInventory();
        return;
    }
    if (UIManager* ui = UIManager::Instance()) ui->OnCloseInventoryButton(false);
}

}  // namespace Quarn::Item
