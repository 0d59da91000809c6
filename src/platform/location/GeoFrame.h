#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/app/PositionOverride.h"

namespace Engine {

// Turns coordinates into world positions and back around an origin: one unit is one metre, x east, z north, y up,
// on the plane that touches the earth at the origin (metres per degree of longitude taken at the origin's
// latitude). Worked in doubles; longitudes are taken the short way round, so a map across the 180th meridian is
// one piece. Within the few kilometres a player walks, distances on it are true to a fraction of a percent.
class GeoFrame {
  public:
    GeoFrame() = default;
    explicit GeoFrame(GeoPosition origin);

    const GeoPosition& Origin() const { return origin_; }

    glm::dvec3 ToWorld(GeoPosition position, double altitude = 0.0) const;
    glm::dvec3 ToWorld(double latitude, double longitude, double altitude = 0.0) const {
        return ToWorld(GeoPosition{latitude, longitude}, altitude);
    }
    // The y of the position is ignored. Latitudes stay within [-90, 90], longitudes within [-180, 180).
    GeoPosition ToGeo(const glm::dvec3& world) const;
    GeoPosition ToGeo(double x, double z) const { return ToGeo(glm::dvec3(x, 0.0, z)); }

    // Metres per degree of latitude, and of longitude at the origin.
    double MetresPerDegreeLatitude() const;
    double MetresPerDegreeLongitude() const { return metresPerDegreeLon_; }

  private:
    GeoPosition origin_;
    double metresPerDegreeLon_ = 0.0;
};

// The frame that the map, the location service and the game share, so that every conversion agrees. It is set
// once, at the first position known (the location service's first fix, or the first the map shows), and kept for
// the run.
class MapOrigin {
  public:
    static bool IsSet();
    // The shared frame; one around (0, 0) until an origin is set.
    static const GeoFrame& Frame();
    static void Set(GeoPosition origin);
    // Sets the origin when none is set yet.
    static void SetIfUnset(GeoPosition origin);
    static void Reset();

    static glm::dvec3 ToWorld(double latitude, double longitude, double altitude = 0.0) {
        return Frame().ToWorld(latitude, longitude, altitude);
    }
    static GeoPosition ToGeo(double x, double z) { return Frame().ToGeo(x, z); }
};

}  // namespace Engine
