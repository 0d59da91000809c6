#pragma once

#include <array>
#include <string_view>

#include "platform/core/World.h"
#include "worldmap/MapObject.h"

// A travelling merchant of the world map. Its look is one of three, drawn from its seed; it keeps facing the avatar,
// and a tap within reach opens the talk with it, whose shop stock is kept under the merchant's row.
class MapNPC : public MapObject {
  public:
    static constexpr std::array<std::string_view, 3> kModelPaths{"Prefabs/NPC/F_Peasant", "Prefabs/NPC/M_King",
                                                                 "Prefabs/NPC/M_Rouge"};
    static constexpr float kNoticeHalfSize = 50.0f;

    void Init(std::int64_t id, float lat, float lon, std::int32_t seed, std::int32_t expireTime) {
        SetRow(id, lat, lon, expireTime, G::MapObjectType::npc);
        seed_ = seed;
        if (Engine::World::Get().ActiveScene().Name() == G::MapSceneName) StartRoutine(AutoExpire());
    }
    void OnClick() override;

  protected:
    void Update() override;
};
