/*
 * Holds got items until they are shown, or stores them at once when the skipper allows it.
 * RegisterOrQuickGet makes that choice, and a quick-got item never enters the queue, so Dequeue
 * does not return it later.
 */
#include "items/loot/GotItemInfoQueue.h"

#include <stdexcept>

#include "app/registry/Locator.h"
#include "field/FieldManager.h"
#include "items/Storage.h"
#include "items/loot/LootConfirmSkipper.h"

namespace Quarn::Item::Loot {

bool GotItemInfoQueue::RegisterOrQuickGet(const GotItemLootInfo& gotItemLootInfo) {
    if (Locator::GetLootConfirmSkipper().IsSkipableItem(gotItemLootInfo)) {
        const auto info = Item::GenItemInfoFromItemDict(gotItemLootInfo.itemInfo);
        // Stored before the signal, so listeners can rely on the item being in storage.
        InsertItem2DB(info);
        OnQuickGot(info);
        return false;
    }
    gotitems_.push_back(gotItemLootInfo);
    return true;
}

GotItemLootInfo GotItemInfoQueue::Dequeue() {
    if (gotitems_.empty()) throw std::out_of_range("Dequeue of an empty got-item queue");
    // The record is moved out before the pop, which destroys the front element.
    GotItemLootInfo first = std::move(gotitems_.front());
    gotitems_.pop_front();
    return first;
}

void GotItemInfoQueue::InsertItem2DB(const Item::ItemInfo& itemInfo) {
    auto* field = Locator::GetFieldManager();
    if (field && field->IsNotOwnDungeon()) {
        Storage::AddItem(itemInfo.name, itemInfo.json, 1, false, Storage::DefaultStoragePlace,
                         Quarn::Field::FieldManager::GetFullPath4AccessFieldStorageDB(false));
        return;
    }
    Storage::AddItem2Inventory(itemInfo.name, itemInfo.json, 1, false);
}

}  // namespace Quarn::Item::Loot
