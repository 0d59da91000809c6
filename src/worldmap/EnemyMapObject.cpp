#include "worldmap/EnemyMapObject.h"

#include <nlohmann/json.hpp>

#include "worldmap/placement/RowValues.h"

void EnemyMapObject::Init(std::int64_t id, float lat, float lon, std::int32_t rowSeed, std::int32_t rowExpireTime,
                          const std::string& json, bool inField) {
    (void)inField;
    SetRow(id, lat, lon, rowExpireTime, G::MapObjectType::enemy);
    seed_ = rowSeed;
    seed = rowSeed;
    expireTime = rowExpireTime;
    const auto record = nlohmann::ordered_json::parse(json);
    rarity = RowValues::Int(record, "rarity", rarity);
    level = RowValues::Int(record, "level", level);
    attack = RowValues::Int(record, "attack", attack);
    maxHP = RowValues::Int(record, "maxhp", maxHP);
    hp = maxHP;
    enemyName = RowValues::Text(record, "name");
    if (record.contains("type") && record["type"].is_string())
        if (auto kind = Engine::ParseEnum<G::EnemyType>(record["type"].get<std::string>())) enemyType = *kind;
}
