/*
 * Forwards to Item and Storage. ConsumeItem drops the result of SubItemByID, so its caller does
 * not learn of a refusal.
 */
#include "items/ItemUtil.h"

#include "items/Item.h"
#include "items/Storage.h"

namespace Quarn::Item {

std::string ItemNameTranslator::Translate(std::string_view name) {
    return Item::GetTransLatedName(name);
}

void ItemUtil::ConsumeItem(std::int64_t itemID, int num) {
    Storage::SubItemByID(itemID, num);
}

}  // namespace Quarn::Item
