#include "tools/bot/Sight.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <string_view>

namespace Bot {
namespace {

constexpr double kCameraDistance = 45.0;
constexpr double kFieldOfView = 40.0;
constexpr double kWidth = 540.0;
constexpr double kHeight = 960.0;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// The ray through the point a thing shows at, in the camera's own frame: to the right and up for each metre ahead,
// and how far ahead it stands.
struct Ray {
    double right;
    double up;
    double ahead;
};

Ray RayTo(const Thing& t) {
    const double tanUp = std::tan(Radians(kFieldOfView / 2.0));
    const double tanRight = tanUp * kWidth / kHeight;
    const double right = (t.x / kWidth * 2.0 - 1.0) * tanRight;
    const double up = (1.0 - t.y / kHeight * 2.0) * tanUp;
    return {right, up, t.distance / std::sqrt(1.0 + right * right + up * up)};
}

}  // namespace

std::optional<int> LevelShown(const Screen& s) {
    constexpr std::string_view kLevel = "LV.";
    for (const Widget& w : s.widgets) {
        if (w.name != "StatusButton") continue;
        const auto at = w.text.find(kLevel);
        if (at == std::string::npos || (at > 0 && w.text[at - 1] != '\n')) continue;
        const char* digits = w.text.c_str() + at + kLevel.size();
        char* end = nullptr;
        const long level = std::strtol(digits, &end, 10);
        if (end != digits) return static_cast<int>(level);
    }
    return std::nullopt;
}

double Between(const Spot& a, const Spot& b) {
    return std::hypot(a.north - b.north, a.east - b.east);
}

std::optional<double> PitchOf(const Thing& t) {
    const auto [right, up, ahead] = RayTo(t);
    if (std::abs(ahead - kCameraDistance) < 10.0) return std::nullopt;
    // Level with the ground: the camera's height above it, seen along the ray, is the target's.
    return std::atan2(ahead * up, ahead - kCameraDistance) * 180.0 / std::numbers::pi;
}

Spot SeenAt(const Thing& t, const View& view) {
    const auto [right, up, ahead] = RayTo(t);
    const double pitch = Radians(view.pitch);
    // Level with the ground: how far ahead of the figure and how far to the right, the camera standing behind it.
    const double forward = ahead * std::cos(pitch) + ahead * up * std::sin(pitch) - kCameraDistance * std::cos(pitch);
    const double side = ahead * right;
    const double yaw = Radians(view.yaw);
    return {forward * std::cos(yaw) - side * std::sin(yaw), forward * std::sin(yaw) + side * std::cos(yaw)};
}

bool SameView(const Screen& before, const Screen& after) {
    constexpr double kFar = 80.0;
    constexpr int kFewest = 3;
    int far = 0;
    int same = 0;
    for (const Thing& t : before.things) {
        if (t.kind != "MapObj" || t.distance < kFar) continue;
        ++far;
        for (const Thing& u : after.things) {
            if (u.name == t.name && std::abs(u.x - t.x) <= 2 && std::abs(u.y - t.y) <= 2) {
                ++same;
                break;
            }
        }
    }
    return far >= kFewest && same * 2 > far;
}

}  // namespace Bot
