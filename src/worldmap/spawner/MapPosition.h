#pragma once

#include <functional>
#include <optional>

#include "platform/app/PositionOverride.h"

// Where the world map takes the device's position from: an installed provider (tests), else the location service
// once it has a fix, else a position set from outside (the driver's), else none.
class MapPosition {
  public:
    using Provider = std::function<std::optional<Engine::GeoPosition>()>;

    static std::optional<Engine::GeoPosition> Current();
    // An empty provider goes back to the location service.
    static void SetProvider(Provider provider);
};
