#pragma once

#include <cstdint>
#include <string>

#include "items/Item.h"

namespace Quarn::Item::Storages {

// One row of the player's main storage database.
class PlayerInventoryService {
  public:
    explicit PlayerInventoryService(std::int64_t itemID) : itemID_(itemID) {}
    // Takes one piece.
    void Consume() const;
    Item::ItemInfo GetItemInfo() const;
    std::string GetName() const;

  private:
    std::int64_t itemID_;
};

}  // namespace Quarn::Item::Storages
