#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "worldmap/MapObject.h"

// A story symbol on the world map, hung high over it: tapping it within reach plays a mini event drawn from its seed.
class MapEventSymbol : public MapObject {
  public:
    static constexpr std::string_view PrefabPath = "Prefabs/Particle/MapEventSymbol";

    // The row's JSON: {"isDeleted", "eventID" -1, "rarity"}, the rarity drawn from the seed after six dry draws.
    static std::string MakeJson4Create(std::int32_t seed, bool isDeleted);
    static Engine::Object* GenObject(const glm::vec3& pos, Engine::Object* parent);

    void Init(std::int64_t id, float lat, float lon, std::int32_t seed, std::int32_t expireTime, bool isDeleted,
              std::int64_t eventID, int rarity);
    void OnClick() override;
    // Plays the symbol's event, making it on the first tap; the event's chart, or nothing.
    Engine::Object* StartEvent();
    std::int64_t EventID() const { return eventID_; }
    int Rarity() const { return rarity_; }

  private:
    bool isDeleted_ = false;
    std::int64_t eventID_ = -1;
    int rarity_ = 0;
};
