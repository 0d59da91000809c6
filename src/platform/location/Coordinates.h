#pragma once

#include <optional>
#include <string>

#include "platform/app/PositionOverride.h"

namespace Engine {

// One position fix as the game stores and compares it: degrees, metres above sea level, and the Unix time (seconds,
// with fractions) at which it was taken. A timestamp of 0 means no fix has been taken.
struct Coordinates {
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
    double timestampLastUpdate = 0.0;

    GeoPosition Position() const { return {latitude, longitude}; }
    bool operator==(const Coordinates&) const = default;
};

// Finite, latitude within [-90, 90] and longitude within [-180, 180].
bool IsValidPosition(double latitude, double longitude);

// The record as one JSON object with the keys in the order of the fields. Reading ignores other keys and takes a
// missing key as 0; text that is not a JSON object, or a key that is not a number, gives nothing.
std::string CoordinatesToJson(const Coordinates& c);
std::optional<Coordinates> CoordinatesFromJson(const std::string& text);

}  // namespace Engine
