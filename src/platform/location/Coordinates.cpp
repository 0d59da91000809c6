/*
 * Checks positions and converts Coordinates to and from a JSON object with four numeric fields.
 * Reading does not test ranges, so a caller that needs a real position must also ask
 * IsValidPosition.
 */
#include "platform/location/Coordinates.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Engine {

// The limits are inclusive: latitude 90 passes and 90.1 does not.
bool IsValidPosition(double latitude, double longitude) {
    return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90.0 &&
           std::abs(longitude) <= 180.0;
}

// NaN or infinity is written as null, which CoordinatesFromJson refuses.
std::string CoordinatesToJson(const Coordinates& c) {
    nlohmann::ordered_json j;
    j["latitude"] = c.latitude;
    j["longitude"] = c.longitude;
    j["altitude"] = c.altitude;
    j["timestampLastUpdate"] = c.timestampLastUpdate;
    return j.dump();
}

std::optional<Coordinates> CoordinatesFromJson(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    Coordinates c;
    // The first entry spells out std::pair so that the list's type can be deduced. Each pointer
    // leads into c, so a missing key keeps the default there, while one value that is not a number
    // rejects the whole text.
    for (auto [key, field] : {std::pair{"latitude", &c.latitude},
                              {"longitude", &c.longitude},
                              {"altitude", &c.altitude},
                              {"timestampLastUpdate", &c.timestampLastUpdate}}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        if (!it->is_number()) return std::nullopt;
        *field = it->get<double>();
    }
    return c;
}

}  // namespace Engine
