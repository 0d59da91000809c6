#pragma once

namespace Quarn::Item {

// The remembered count of countable inventory items and the inventory's capacity, recounted on request.
class IInventoryCounter {
  public:
    virtual ~IInventoryCounter() = default;
    // Counted first when not yet counted.
    virtual int Current() = 0;
    virtual int Max() = 0;
    virtual void CountCurrentNum() = 0;
    virtual void CountMaxInventoryNum() = 0;
    virtual void CountAll() = 0;
};

}  // namespace Quarn::Item
