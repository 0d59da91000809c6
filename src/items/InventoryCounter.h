#pragma once

#include "items/IInventoryCounter.h"

namespace Quarn::Item {

// Counts the inventory of the storage database when asked and remembers the figures.
class InventoryCounter final : public IInventoryCounter {
    // TODO(inventory): counting over the storage table.
};

}  // namespace Quarn::Item
