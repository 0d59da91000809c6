#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/config/G.h"
#include "worldmap/MapObject.h"

// A seed the player planted on the world map. When its grow time has come it matures: a chest seed into a chest,
// a house seed into the house (which replaces any earlier one). The mist rises six seconds before. Its planted row
// follows what it grew into. A tap, from anywhere, tells how long it has left.
class MapSeed : public MapObject {
  public:
    static constexpr std::string_view PrefabPath = "Models/map_seed";
    static constexpr std::string_view kFogPath = "Prefabs/Effect/MaturedSeedFog";
    static constexpr double kCheckSec = 1.0;
    static constexpr std::int64_t kFogSecondsBefore = 6;
    static constexpr double kFogLifeSec = 15.0;
    // A grown chest's own time limit and its expiry.
    static constexpr std::int64_t kChestTimeLimitSec = 7776000;
    static constexpr std::int64_t kChestExpireSec = 604800;
    static constexpr std::int32_t kNeverExpire = 2147483647;

    void Init(G::SeedType type, float lat, float lon, std::int64_t id, std::int64_t time, int seedRarity,
              std::int32_t seed, std::int32_t expireTime);
    G::SeedType SeedType() const { return seedType_; }
    std::int64_t GrowTime() const { return growTime_; }
    int Rarity() const { return rarity_; }

    // The row of a grown chest at a Unix time.
    static nlohmann::ordered_json GrownChestRecord(int rarity, std::int64_t now);

    void OnClick() override;
    // Grows into what it was planted for; a kind without a rule throws.
    void Mature();

  protected:
    void Start() override;

  private:
    Engine::Routine Grow();
    // The new row takes the seed's place: the planted row points at it, the seed's row and object go.
    void Replace(std::string_view type, const nlohmann::ordered_json& record, std::int32_t expireTime);

    G::SeedType seedType_ = G::SeedType::none;
    std::int64_t growTime_ = 0;
    int rarity_ = 0;
    bool matured_ = false;
};
