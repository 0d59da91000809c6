/*
 * Projects latitude and longitude onto a flat plane around an origin and back, and keeps one such
 * frame for the whole program. Both directions use the same two scales, so they undo each other
 * apart from wrapping and clamping. The shared frame starts around (0, 0) and is replaced in
 * place, so a reference taken from it sees a later origin.
 */
#include "platform/location/GeoFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr double kEarthRadiusMetres = 6371008.8;  // the mean radius
constexpr double kMetresPerDegree = kEarthRadiusMetres * std::numbers::pi / 180.0;
// Near a pole a degree of longitude has almost no width; keep a floor so that the way back stays finite.
constexpr double kSmallestCosine = 1e-6;

// fmod keeps the sign of its input, hence the second step: -190 gives -10, then 350, then 170. An
// input of 180 comes out as -180.
double WrapLongitude(double degrees) {
    double wrapped = std::fmod(degrees + 180.0, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    return wrapped - 180.0;
}

struct Shared {
    GeoFrame frame;
    bool set = false;
};

Shared& Stored() {
    static Shared shared{GeoFrame(GeoPosition{}), false};
    return shared;
}

}  // namespace

GeoFrame::GeoFrame(GeoPosition origin) : origin_(origin) {
    double cosLat = std::cos(origin.latitude * std::numbers::pi / 180.0);
    // At latitude 60 the cosine is 0.5, so a degree of longitude is about 55.6 km.
    metresPerDegreeLon_ = kMetresPerDegree * std::max(cosLat, kSmallestCosine);
}

double GeoFrame::MetresPerDegreeLatitude() const {
    return kMetresPerDegree;
}

glm::dvec3 GeoFrame::ToWorld(GeoPosition position, double altitude) const {
    // From an origin at 179.9 to -179.9 the difference of -359.8 wraps to 0.2 degrees east.
    double east = WrapLongitude(position.longitude - origin_.longitude) * metresPerDegreeLon_;
    double north = (position.latitude - origin_.latitude) * kMetresPerDegree;
    return {east, altitude, north};
}

GeoPosition GeoFrame::ToGeo(const glm::dvec3& world) const {
    GeoPosition p;
    p.latitude = std::clamp(origin_.latitude + world.z / kMetresPerDegree, -90.0, 90.0);
    p.longitude = WrapLongitude(origin_.longitude + world.x / metresPerDegreeLon_);
    return p;
}

bool MapOrigin::IsSet() {
    return Stored().set;
}

const GeoFrame& MapOrigin::Frame() {
    return Stored().frame;
}

void MapOrigin::Set(GeoPosition origin) {
    Stored() = {GeoFrame(origin), true};
}

void MapOrigin::SetIfUnset(GeoPosition origin) {
    if (!IsSet()) Set(origin);
}

void MapOrigin::Reset() {
    Stored() = {GeoFrame(GeoPosition{}), false};
}

}  // namespace Engine
