#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "worldmap/MapObject.h"

// A gatherable on the world map: a rock, a tree, a crystal.
// TODO(world map): its tap count, its gathering and its sounds.
class MapMaterial : public MapObject {
  public:
    ENGINE_NESTED_ENUM(Type, int, rock, pine_tree, crystal_s, crystal_l, mushroom_l, mushroom_b, snow_tree,
                       glass_crystal_s, palm1, palm2)

    static constexpr std::string_view kDummyPath = "Prefabs/Material/Dummy";
    // The template of a kind; the stand-in for a kind without one.
    static std::string_view PrefabPath(Type t);
    static Engine::Object* GenObject(Type t, const glm::vec3& pos, Engine::Object* parent);

    void Init(std::int64_t id, float lat, float lon, Type mType, std::int32_t expireTime);
    Type MaterialType() const { return materialType_; }

  private:
    Type materialType_ = Type::rock;
    std::uint8_t clickCount_ = 0;
};
