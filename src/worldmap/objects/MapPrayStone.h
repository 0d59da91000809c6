#pragma once

#include <string_view>

#include "worldmap/MapObject.h"

// A prayer stone of the world map, where the player prays for skill points.
// TODO(world map): its tap, the prayer's cost and the prayed look.
class MapPrayStone : public MapObject {
  public:
    static constexpr std::string_view PrefabPath = "Prefabs/PrayStone/skill_stone";

    void Init(std::int64_t id, float lat, float lon, std::int32_t expireTime, bool isPrayed) {
        SetRow(id, lat, lon, expireTime, G::MapObjectType::pray_stone);
        prayed_ = isPrayed;
    }
    bool Prayed() const { return prayed_; }

  private:
    bool prayed_ = false;
};
