#pragma once

#include <string_view>

#include "items/IInventoryCounter.h"

namespace Quarn::Item {

// Counts the inventory of the main storage database when asked and remembers the figures, so that windows do not
// recount on every read.
class InventoryCounter final : public IInventoryCounter {
  public:
    static constexpr std::string_view InventoryPlaceName = "inventory";

    int Current() override;
    int Max() override;
    void CountCurrentNum() override;
    void CountMaxInventoryNum() override;
    void CountAll() override;

  private:
    int _current = -1;  // -1: not yet counted
    int _max = -1;
};

}  // namespace Quarn::Item
