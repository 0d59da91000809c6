#pragma once

#include <cstdint>
#include <string_view>

#include "app/config/G.h"
#include "worldmap/MapObject.h"

// A seed the player planted on the world map; it grows into a chest, a dungeon or the house.
// TODO(world map): growing, maturing and its tap.
class MapSeed : public MapObject {
  public:
    static constexpr std::string_view PrefabPath = "Models/map_seed";

    void Init(G::SeedType type, float lat, float lon, std::int64_t id, std::int64_t time, int seedRarity,
              std::int32_t seed, std::int32_t expireTime) {
        SetRow(id, lat, lon, expireTime, G::MapObjectType::seed);
        seed_ = seed;
        seedType_ = type;
        growTime_ = time;
        rarity_ = seedRarity;
    }
    G::SeedType SeedType() const { return seedType_; }
    std::int64_t GrowTime() const { return growTime_; }
    int Rarity() const { return rarity_; }

  private:
    G::SeedType seedType_ = G::SeedType::none;
    std::int64_t growTime_ = 0;
    int rarity_ = 0;
};
