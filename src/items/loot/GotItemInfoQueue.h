#pragma once

#include <cstddef>
#include <deque>

#include "items/Item.h"
#include "items/loot/GotItemLootInfo.h"
#include "platform/core/Signal.h"

namespace Quarn::Item::Loot {

// The first-in, first-out queue of got items waiting to be shown one at a time. Before an item is queued the run's
// LootConfirmSkipper may let it skip the window: it is stored at once and only its floating name is shown.
class GotItemInfoQueue {
  public:
    // Raised with the item info of every quick-got item, after it was stored: the floating name listens to it.
    static inline Engine::Signal<const Item::ItemInfo&> OnQuickGot;

    // Queues the record and returns true, or stores the item at once and returns false.
    bool RegisterOrQuickGet(const GotItemLootInfo& gotItemLootInfo);
    // Taking from an empty queue is std::out_of_range; callers test Exist first.
    GotItemLootInfo Dequeue();
    void Clear() { gotitems_.clear(); }

    int Count() const { return static_cast<int>(gotitems_.size()); }
    bool Exist() const { return !gotitems_.empty(); }
    bool Empty() const { return gotitems_.empty(); }

    // Inside a dungeon that is not the player's own a quick-got item goes to the field's storage, else to the
    // inventory; one piece, with the catalogue's JSON for catalogue names.
    static void InsertItem2DB(const Item::ItemInfo& itemInfo);

  private:
    std::deque<GotItemLootInfo> gotitems_;
};

}  // namespace Quarn::Item::Loot
