#pragma once

#include <nlohmann/json_fwd.hpp>

#include "app/config/G.h"

namespace Quarn::Item {

// What a plant enemy drops: strong ivy now and then (often from a rare plant), else a healing leaf or flower.
class EnemyDropMaterial {
  public:
    // Only plant enemies; any other type is std::out_of_range.
    static nlohmann::ordered_json Getmaterial(G::EnemyType enemyType, int enemyRarity, int itemLevel);
    // One draw of the shared generator; the item level plays no part.
    static nlohmann::ordered_json GetPlantMaterial(int enemyRarity, int itemLevel);
};

}  // namespace Quarn::Item
