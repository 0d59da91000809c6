#pragma once

#include <map>
#include <string_view>

#include "app/config/G.h"

namespace Quarn::Item::Artifacts {

// The horn of the red ancient dragon: owning one guards the player against fire.
class HornOfRedAncientDragon {
  public:
    static constexpr std::string_view Name = "horn_of_red_ancient_dragon";
    static inline const std::map<G::AttributeType, int> ResitDict{{G::AttributeType::fire, 50}};
};

}  // namespace Quarn::Item::Artifacts
