#pragma once

#include <array>
#include <string_view>

#include "platform/core/World.h"
#include "worldmap/MapObject.h"

// A travelling merchant of the world map. Its look is one of three, drawn from its seed.
// TODO(world map): turning to the avatar, its tap and its shop.
class MapNPC : public MapObject {
  public:
    static constexpr std::array<std::string_view, 3> kModelPaths{"Prefabs/NPC/F_Peasant", "Prefabs/NPC/M_King",
                                                                 "Prefabs/NPC/M_Rouge"};

    void Init(std::int64_t id, float lat, float lon, std::int32_t seed, std::int32_t expireTime) {
        SetRow(id, lat, lon, expireTime, G::MapObjectType::npc);
        seed_ = seed;
        if (Engine::World::Get().ActiveScene().Name() == G::MapSceneName) StartRoutine(AutoExpire());
    }
};
