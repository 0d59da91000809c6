#include "worldmap/EnemyMapObject.h"

#include <nlohmann/json.hpp>

#include "worldmap/placement/RowValues.h"

void EnemyMapObject::Init(std::int64_t id, float lat, float lon, std::int32_t seed, std::int32_t expireTime,
                          const std::string& json, bool inField) {
    (void)inField;
    SetRow(id, lat, lon, expireTime, G::MapObjectType::enemy);
    seed_ = seed;
    const auto record = nlohmann::ordered_json::parse(json);
    rarity = RowValues::Int(record, "rarity", rarity);
    level = RowValues::Int(record, "level", level);
    attack = RowValues::Int(record, "attack", attack);
    hp = RowValues::Int(record, "maxhp", hp);
    if (record.contains("type") && record["type"].is_string())
        if (auto kind = Engine::ParseEnum<G::EnemyType>(record["type"].get<std::string>())) enemyType = *kind;
}
