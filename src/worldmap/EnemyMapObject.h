#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
    int maxHP = 0;
    std::int32_t seed = 0;
    // Unix seconds after which the enemy leaves the map; the battle holds it off while it runs.
    std::int32_t expireTime = 0;
    std::string enemyName;
    // Attribute name to defence coefficient in percent as text, in the order of the enemy JSON.
    std::vector<std::pair<std::string, std::string>> attributeCoeff;
    bool isAlive = true;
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
    // Keeps HP within 0 and the maximum.
    int HP() const { return hp; }
    void SetHP(int value) { hp = std::clamp(value, 0, std::max(0, maxHP)); }
    // The coefficient text of an attribute name, or nothing.
    const std::string* AttributeCoeffOf(const std::string& name) const {
        for (const auto& [key, value] : attributeCoeff)
            if (key == name) return &value;
        return nullptr;
    }
    // TODO(worldmap): the other parameters, the JSON they come from, the ring and the death routine.

    // Set-up from the row: the enemy JSON's name, rarity, level, attack and HP.
    // TODO(world map): the label, the notice gauge, the disturb watch, the tap and the expiry watch.
    void Init(std::int64_t id, float lat, float lon, std::int32_t rowSeed, std::int32_t rowExpireTime,
              const std::string& json, bool inField);
};
