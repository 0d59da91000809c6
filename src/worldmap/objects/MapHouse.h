#pragma once

#include <optional>

#include "platform/location/Coordinates.h"
#include "worldmap/MapObject.h"

// The player's house on the world map, grown from a house seed; it never expires. A tap within reach takes the
// player home, with the day's walk and WP stored first.
class MapHouse : public MapObject {
  public:
    static constexpr std::string_view PrefabPath = "Models/map_house";
    static constexpr const char* kHouseScene = "House";

    void Init(std::int64_t id, float lat, float lon, std::int32_t expireTime) {
        SetRow(id, lat, lon, expireTime, G::MapObjectType::house);
    }
    void OnClick() override;
    // Where the house stands: the first house row of the map, or nothing.
    static std::optional<Engine::GeoPosition> GetCoordinates();
};
