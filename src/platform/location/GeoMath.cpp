/*
 * Measures distances on a sphere between fixes, and from them the average speed along a list of
 * samples.
 */
#include "platform/location/GeoMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Geo {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// About 111.19 km, a few metres a degree off the scale GeoFrame uses, so the two differ slightly
// over long distances.
constexpr double kKmPerDegree = 60.0 * 1.1515 * 1.609344;

}  // namespace

double DistanceKm(GeoPosition a, GeoPosition b) {
    // Needs no wrapping, since the cosine repeats: 359.8 degrees counts the same as 0.2.
    double theta = a.longitude - b.longitude;
    double cosAngle = std::sin(a.latitude * kRadiansPerDegree) * std::sin(b.latitude * kRadiansPerDegree) +
                      std::cos(a.latitude * kRadiansPerDegree) * std::cos(b.latitude * kRadiansPerDegree) *
                          std::cos(theta * kRadiansPerDegree);
    double degrees = std::acos(std::clamp(cosAngle, -1.0, 1.0)) / kRadiansPerDegree;
    return degrees * kKmPerDegree;
}

double DistanceMetres(GeoPosition a, GeoPosition b) {
    return DistanceKm(a, b) * 1000.0;
}

double SpeedMetresPerSecond(const std::vector<Coordinates>& samples) {
    if (samples.size() < 2) return 0.0;
    double metres = 0.0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        metres += DistanceMetres(samples[i - 1].Position(), samples[i].Position());
    // Three samples 10 m apart over 4 s give 20 / 4 = 5. Timestamps that run backwards give 0, not
    // a negative speed.
    double seconds = samples.back().timestampLastUpdate - samples.front().timestampLastUpdate;
    return seconds > 0.0 ? metres / seconds : 0.0;
}

}  // namespace Engine::Geo
