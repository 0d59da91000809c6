#pragma once

namespace Quarn::Item::Loot {

// Whether the player has chosen to take loot without confirming each item.
class LootConfirmSkipper {
  public:
    // TODO(loot presentation): the skip switch and its use by the presentation queue.
};

}  // namespace Quarn::Item::Loot
