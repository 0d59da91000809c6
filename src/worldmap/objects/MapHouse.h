#pragma once

#include "worldmap/MapObject.h"

// The player's house on the world map, planted from a house seed.
// TODO(world map): its tap, which takes the player home, and the house's coordinates for the fields.
class MapHouse : public MapObject {
  public:
    static constexpr std::string_view PrefabPath = "Models/map_house";

    void Init(std::int64_t id, float lat, float lon, std::int32_t expireTime) {
        SetRow(id, lat, lon, expireTime, G::MapObjectType::house);
    }
};
