/*
 * Picks the material a plant enemy drops from one draw of 0 to 99 and the enemy's rarity.
 */
#include "items/kinds/EnemyDropMaterial.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "items/ItemGen.h"
#include "platform/core/Random.h"

namespace Quarn::Item {

nlohmann::ordered_json EnemyDropMaterial::Getmaterial(G::EnemyType enemyType, int enemyRarity, int itemLevel) {
    if (enemyType != G::EnemyType::plant) throw std::out_of_range("enemyType: only plants drop these");
    return GetPlantMaterial(enemyRarity, itemLevel);
}

nlohmann::ordered_json EnemyDropMaterial::GetPlantMaterial(int enemyRarity, [[maybe_unused]] int itemLevel) {
    const int r = Engine::Random::Global().Range(0, 100);
    // Ordinary plants: 0 to 4 ivy, 5 to 19 flower, 20 to 99 leaf. At rarity 5, 0 to 49 give ivy
    // and the rest leaf, so no flower drops.
    if (r < 5 || (enemyRarity == 5 && r < 50)) return ItemGen::GenItemDictByName("strong_ivy");
    if (r >= 20) return ItemGen::GenItemDictByName("heal_leaf");
    return ItemGen::GenItemDictByName("heal_flower");
}

}  // namespace Quarn::Item
