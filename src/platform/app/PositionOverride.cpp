/*
 * Keeps one process-wide optional position, which Set fills, Clear empties and Get copies out, and
 * computes displaced positions without touching the stored one.
 */
#include "platform/app/PositionOverride.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr double kEarthRadiusMetres = 6371008.8;

std::optional<GeoPosition>& Stored() {
    static std::optional<GeoPosition> position;
    return position;
}

}  // namespace

std::optional<GeoPosition> PositionOverride::Get() {
    return Stored();
}

void PositionOverride::Set(GeoPosition position) {
    Stored() = position;
}

void PositionOverride::Clear() {
    Stored().reset();
}

GeoPosition PositionOverride::Moved(GeoPosition from, double northMetres, double eastMetres) {
    constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
    GeoPosition to = from;
    to.latitude += northMetres / kEarthRadiusMetres * kDegreesPerRadian;
    // Meridians draw together with the cosine of the latitude: at 60 degrees the same metres east
    // change the longitude twice as much as at the equator.
    double cosLat = std::cos(from.latitude / kDegreesPerRadian);
    // At a pole every way is south; east moves nothing.
    if (std::abs(cosLat) > 1e-9) to.longitude += eastMetres / (kEarthRadiusMetres * cosLat) * kDegreesPerRadian;
    to.latitude = std::clamp(to.latitude, -90.0, 90.0);
    // One turn brings the result back into range, e.g. 180.5 becomes -179.5.
    if (to.longitude > 180.0) to.longitude -= 360.0;
    if (to.longitude < -180.0) to.longitude += 360.0;
    return to;
}

}  // namespace Engine
