#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/config/G.h"
#include "platform/core/Component.h"
#include "worldmap/MapObject.h"

// An enemy of the world map or of a field, and the enemy of a battle against it.
class EnemyMapObject : public MapObject {
  public:
    // 0 unique boss, 1 normal, 2 crowned, 5 rare, 100 dungeon master, 1000 the raid dragon.
    int rarity = 1;
    int level = 1;
    int attack = 0;
    G::EnemyType enemyType = G::EnemyType::none;
    // The HP left in the running battle.
    int hp = 0;
    // The distance within which an enemy that has noticed the player holds the player up.
    float disturbRange = 0.0f;
    bool isNoticed = false;
    std::uint8_t noticeGauge = 0;

    // For an enemy that has noticed the player, whether it is close enough to hold the player up; otherwise its
    // disturb timer starts again.
    // TODO(worldmap): the disturb timer and the ring's colour.
    bool CheckInDisturbRangeFromPlayerManager(float distance) { return isNoticed && distance <= disturbRange; }
    // TODO(worldmap): halved under the silent-move gem, capped at the maximum, which marks the player noticed and
    // shows the ring.
    void AddNoticeGauge(std::uint8_t value) {
        noticeGauge = static_cast<std::uint8_t>(std::min(255, noticeGauge + value));
    }
    // TODO(worldmap): the other parameters and the ring.

    // Set-up from the row: the enemy JSON's rarity, level, attack and HP.
    // TODO(world map): the label, the notice gauge, the disturb watch, the tap and the expiry watch.
    void Init(std::int64_t id, float lat, float lon, std::int32_t seed, std::int32_t expireTime,
              const std::string& json, bool inField);
};
