#pragma once

namespace Quarn::Item {

// The remembered count of countable inventory items and the inventory's capacity.
class IInventoryCounter {
  public:
    virtual ~IInventoryCounter() = default;
    // TODO(inventory): Current, Max, CountCurrentNum, CountMaxInventoryNum, CountAll.
};

}  // namespace Quarn::Item
