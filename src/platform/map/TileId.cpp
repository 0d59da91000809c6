/*
 * Converts between positions and tiles of the square web map by the Mercator formulas, At going
 * one way and TileToGeo the other.
 */
#include "platform/map/TileId.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Map {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMaxLatitude = 85.0511287798066;

}  // namespace

std::string TileId::ToString() const {
    return fmt::format("{}/{}/{}", z, x, y);
}

TileId TileId::At(GeoPosition position, int zoom) {
    double n = std::ldexp(1.0, zoom);
    double lat = std::clamp(position.latitude, -kMaxLatitude, kMaxLatitude) * kPi / 180.0;
    double u = (position.longitude + 180.0) / 360.0;
    double v = (1.0 - std::log(std::tan(lat) + 1.0 / std::cos(lat)) / kPi) / 2.0;
    // At zoom 1 the position 0, 0 gives u = v = 0.5 and so column 1, row 1; longitude 180 gives
    // column 2, which Normalize wraps to 0.
    TileId id{zoom, static_cast<int>(std::floor(u * n)), static_cast<int>(std::floor(v * n))};
    int last = (1 << zoom) - 1;
    id.y = std::clamp(id.y, 0, last);
    id.Normalize();
    return id;
}

bool TileId::Normalize() {
    int n = 1 << z;
    // The % operator keeps the sign, so n is added: column -1 of 4 gives -1, then 3.
    x = ((x % n) + n) % n;
    return y >= 0 && y < n;
}

GeoPosition TileToGeo(const TileId& tile, double u, double v) {
    double n = std::ldexp(1.0, tile.z);
    double mx = (tile.x + u) / n;
    double my = (tile.y + v) / n;
    GeoPosition p;
    p.longitude = mx * 360.0 - 180.0;
    p.latitude = std::atan(std::sinh(kPi * (1.0 - 2.0 * my))) * 180.0 / kPi;
    return p;
}

}  // namespace Engine::Map
