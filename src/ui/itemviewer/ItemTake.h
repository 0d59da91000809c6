#pragma once

#include "items/Item.h"
#include "items/loot/HowGot.h"

namespace Quarn::UI {

// Takes the got item on view when the player taps take: a countable item is refused while the bag is full (and
// nothing is stored), otherwise the loot's take step stores it and the message log tells of it.
class ItemTake {
  public:
    enum class Result { taken, no_space };
    static Result Take(const Quarn::Item::ItemDict& itemDict, Quarn::Item::Loot::HowGot howGot);
};

}  // namespace Quarn::UI
