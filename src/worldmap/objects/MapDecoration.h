#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "app/config/G.h"
#include "platform/core/Object.h"
#include "worldmap/MapObject.h"

// Scenery of the world map: trees, bushes, statues, wells. It is never tapped and has no expiry of its own.
class MapDecoration : public MapObject {
  public:
    struct Look {
        std::string_view path;
        // The uniform scale is drawn from this range; none keeps the template's.
        std::optional<glm::vec2> scale;
    };
    // Nothing for the kinds without a template.
    static std::optional<Look> LookOf(G::DecorationType dType);
    // Draws the yaw, makes the kind's template at the position under "MapDecorations", draws its scale where it has
    // a range, then turns it. Nothing for a kind without a template.
    static Engine::Object* MakeObjectOnMap(G::DecorationType dType, const glm::vec3& pos);

    void Init(std::int64_t id, float lat, float lon, std::int32_t expireTime) {
        SetRow(id, lat, lon, expireTime, G::MapObjectType::decoration);
    }
};
