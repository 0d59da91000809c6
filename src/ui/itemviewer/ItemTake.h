#pragma once

#include "items/Item.h"

namespace Quarn::UI {

// Stores a got item the player took from the item window: money and rare stones go to the player's status,
// artifacts to the place "artifact", everything else to the inventory, or, inside a dungeon that is not the
// player's own, to the field's carried items unless it may be owned there. A full inventory refuses and stores
// nothing.
// TODO(loot presentation): the loot manager's take step does the storing once it lands; this keeps its rules.
class ItemTake {
  public:
    enum class Result { taken, no_space };
    static Result Take(const Quarn::Item::ItemDict& itemDict, bool canOwnInUnsafeDungeon);
};

}  // namespace Quarn::UI
