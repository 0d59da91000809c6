#pragma once

#include <optional>

namespace Engine {

struct GeoPosition {
    double latitude = 0.0;   // degrees, north positive
    double longitude = 0.0;  // degrees, east positive
};

// A position set from outside the game (the driver's `position` and `walk`), which the location service reads in
// place of a receiver while one is set.
class PositionOverride {
  public:
    static std::optional<GeoPosition> Get();
    static void Set(GeoPosition position);
    static void Clear();

    // Moves the position by metres to the north and to the east (negative for south and west), on a sphere of the
    // earth's mean radius: plenty for walks of a few kilometres.
    static GeoPosition Moved(GeoPosition from, double northMetres, double eastMetres);
};

}  // namespace Engine
