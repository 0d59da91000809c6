/*
 * Got items pass from the loot code into the item viewer here, through the one shared presenter
 * that Get creates on first use.
 */
#include "ui/itemviewer/ItemViewerLootPresenter.h"

#include "ui/IVCanvas.h"
#include "ui/UIManager.h"

namespace Quarn::UI {

ItemViewerLootPresenter& ItemViewerLootPresenter::Get() {
    static ItemViewerLootPresenter presenter;
    return presenter;
}

// The inventory opens before the viewer starts; a missing singleton just skips its step.
void ItemViewerLootPresenter::Show(const Quarn::Item::Loot::GotItemLootInfo& gotItemLootInfo) {
    if (auto* ui = UIManager::Instance()) ui->OnInventoryButton(false);
    if (auto* canvas = IVCanvas::Instance())
        canvas->StartShowingLootItemViewer(gotItemLootInfo.itemInfo, gotItemLootInfo.howGot);
}

bool ItemViewerLootPresenter::IsViewingItem() const {
    auto* canvas = IVCanvas::Instance();
    return canvas && canvas->IsViewingGotItem();
}

}  // namespace Quarn::UI
