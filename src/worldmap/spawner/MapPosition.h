#pragma once

#include <functional>
#include <optional>

#include "platform/app/PositionOverride.h"

// Where the world map takes the device's position from: the provider that the map's scene installs (its location
// manager), else a position set from outside (the driver), else none.
// TODO(map kit): the world-map scene installs its location manager's current coordinates here.
class MapPosition {
  public:
    using Provider = std::function<std::optional<Engine::GeoPosition>()>;

    static std::optional<Engine::GeoPosition> Current();
    // An empty provider goes back to the outside position.
    static void SetProvider(Provider provider);
};
