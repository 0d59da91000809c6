/*
 * Holds only the row id and goes to the storage on each call, so no item data is kept between
 * calls.
 */
#include "items/storages/PlayerInventoryService.h"

#include "items/Storage.h"

namespace Quarn::Item::Storages {

void PlayerInventoryService::Consume() const {
    Storage::SubItemByID(itemID_, 1);
}

Item::ItemInfo PlayerInventoryService::GetItemInfo() const {
    return Item::GetOwnItemInfoByID(itemID_);
}

std::string PlayerInventoryService::GetName() const {
    return GetItemInfo().name;
}

}  // namespace Quarn::Item::Storages
