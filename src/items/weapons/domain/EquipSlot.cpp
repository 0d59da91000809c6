/*
 * Formats a slot for logs; doubled braces print as single ones, and an empty slot shows no id.
 */
#include "items/weapons/domain/EquipSlot.h"

#include <fmt/format.h>

namespace Quarn::Item::Weapons::domain {

std::string EquipSlot::ToString() const {
    return fmt::format("EquipSlot {{ IsEmpty = {}, ItemID = {} }}", IsEmpty(),
                       itemID_ ? std::to_string(*itemID_) : std::string());
}

}  // namespace Quarn::Item::Weapons::domain
