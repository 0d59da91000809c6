#pragma once

#include <vector>

#include "platform/location/Coordinates.h"

namespace Engine::Geo {

// The great-circle distance in kilometres: the central angle by the spherical law of cosines, in degrees, times
// 60 nautical miles a degree, 1.1515 statute miles a nautical mile and 1.609344 km a mile. The cosine is clamped to
// [-1, 1], so that two fixes at one place give 0 and never NaN.
double DistanceKm(GeoPosition a, GeoPosition b);
double DistanceMetres(GeoPosition a, GeoPosition b);

// Metres a second over the samples, oldest first: the path along them over the time from the first to the last.
// 0 with fewer than two samples or no time between them.
double SpeedMetresPerSecond(const std::vector<Coordinates>& samples);

}  // namespace Engine::Geo
