#pragma once

#include <functional>

#include "app/config/G.h"
#include "items/Item.h"

namespace Quarn::Field::FarmItemChoice {

// Opens the inventory, with its sound, on the items of that type that pass the test: a mound chooses its seed there,
// a crop its fertilizer; the item window then calls back into the tapped object. A missing screen is logged.
void Open(G::ItemType type, std::function<bool(const Quarn::Item::Item::ItemInfo&)> predicate = {});

}  // namespace Quarn::Field::FarmItemChoice
