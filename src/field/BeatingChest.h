#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Quarn::Field {

// The living chest of rarity 100. Every item of such a chest comes from its own table.
// TODO(fields): the heartbeat, the opening lid and the chest's place among the field's chests.
class BeatingChest {
  public:
    // One item of at most maxLevel: one draw, then the chosen generator's own draws.
    static nlohmann::ordered_json GenItem(int maxLevel);
};

}  // namespace Quarn::Field
