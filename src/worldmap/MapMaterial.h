#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "items/generation/MapMaterialKinds.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "worldmap/MapObject.h"

// A gatherable on the world map: a rock, a tree, a crystal. Each kind takes its own number of taps; the last one
// gathers it through the loot manager, and a gathered material is never placed again. Every tap that counts makes
// the enemies around take notice.
class MapMaterial : public MapObject {
  public:
    // The kinds, shared with the item generator that turns each into its items.
    using Type = MapMaterialKinds::Type;
    static constexpr std::string_view kDummyPath = "Prefabs/Material/Dummy";
    static constexpr int kLootRarity = 3;
    static constexpr int kHungerPerTap = -6;
    static constexpr float kNoticeHalfSize = 150.0f;

    // A kind's taps until it is gathered and the sound of each.
    struct Work {
        int taps;
        std::string_view sound;
    };
    static std::optional<Work> WorkOf(Type t);
    // The template of a kind; the stand-in for a kind without one.
    static std::string_view PrefabPath(Type t);
    static Engine::Object* GenObject(Type t, const glm::vec3& pos, Engine::Object* parent);

    void Init(std::int64_t id, float lat, float lon, Type mType, std::int32_t expireTime);
    Type MaterialType() const { return materialType_; }
    int ClickCount() const { return clickCount_; }

    // Its own tap.
    void Click();
    void OnClick() override { Click(); }
    // Gathered: the loot manager took it. False, and the tap does not count, while earlier loot is on view.
    bool TryTakeMaterial();

  private:
    Type materialType_ = Type::rock;
    std::uint8_t clickCount_ = 0;
};
