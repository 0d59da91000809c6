#pragma once

#include "app/config/G.h"
#include "platform/core/Component.h"

// An enemy of the world map or of a field, and the enemy of a battle against it.
class EnemyMapObject : public Engine::Component {
  public:
    // 0 unique boss, 1 normal, 2 crowned, 5 rare, 100 dungeon master, 1000 the raid dragon.
    int rarity = 1;
    int level = 1;
    int attack = 0;
    G::EnemyType enemyType = G::EnemyType::none;
    // TODO(worldmap): the other parameters, the notice gauge and its ring.
};
