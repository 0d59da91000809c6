/*
 * Brings up the inventory through the UI manager, then narrows its list by item type and test.
 */
#include "field/farm/FarmItemChoice.h"

#include "platform/core/Log.h"
#include "ui/IVCanvas.h"
#include "ui/UIManager.h"
#include "ui/inventory/ScrollInventory.h"

namespace Quarn::Field::FarmItemChoice {

void Open(G::ItemType type, std::function<bool(const Quarn::Item::Item::ItemInfo&)> predicate) {
    auto* ui = UIManager::Instance();
    // Comes before the canvas and list are fetched, so a failure logged below happens after the
    // button call was made.
    if (ui) ui->OnInventoryButton(true);
    IVCanvas* canvas = IVCanvas::Instance();
    if (!ui || !canvas) {
        Engine::Log::Error("IVCanvasが存在しないためインベントリ画面が開けません");
        return;
    }
    Quarn::UI::ScrollInventory* list = canvas->List();
    if (!list) {
        Engine::Log::Error("ScrollInventory was not found");
        return;
    }
    list->DetailFilter(type, std::move(predicate));
}

}  // namespace Quarn::Field::FarmItemChoice
