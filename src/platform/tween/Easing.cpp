/*
 * Maps a share of the time to a share of the way with closed formulas and no state. Evaluate
 * clamps the time and picks the curve; the quadratic to quartic curves share Power, and the bounce
 * curves are OutBounce, mirrored or halved as needed.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Expects t from 0 to 1. kSteep is kSpan squared, so the first arc reaches 1 at 1 / kSpan. Each
// later arc is centred on its own lowest point and raised: t = 0.5 falls in the second, becomes
// about -0.0455 and gives 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    // Four arcs, each a parabola of this steepness; the first ends at 1 / kSpan.
    constexpr float kSteep = 7.5625f, kSpan = 2.75f;
    if (t < 1 / kSpan) return kSteep * t * t;
    if (t < 2 / kSpan) {
        t -= 1.5f / kSpan;
        return kSteep * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kSteep * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kSteep * t * t + 0.984375f;
}

// Mode 0 eases in, 1 mirrors that to ease out, and any other value joins half of each. With p = 3
// the joined curve gives 0.5^3 / 2 = 0.0625 at t = 0.25 and 0.9375 at 0.75.
float Power(float t, float p, int mode) {
    switch (mode) {
        case 0:
            return std::pow(t, p);
        case 1:
            return 1 - std::pow(1 - t, p);
        default:
            return t < 0.5f ? std::pow(2 * t, p) / 2 : 1 - std::pow(2 - 2 * t, p) / 2;
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float pi = glm::pi<float>();
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad:
            return Power(t, 2, 0);
        case Ease::OutQuad:
            return Power(t, 2, 1);
        case Ease::InOutQuad:
            return Power(t, 2, 2);
        case Ease::InCubic:
            return Power(t, 3, 0);
        case Ease::OutCubic:
            return Power(t, 3, 1);
        case Ease::InOutCubic:
            return Power(t, 3, 2);
        case Ease::InQuart:
            return Power(t, 4, 0);
        case Ease::OutQuart:
            return Power(t, 4, 1);
        case Ease::InOutQuart:
            return Power(t, 4, 2);
        // The exponential curves are pinned at their ends, where the formula only comes close.
        case Ease::InExpo:
            return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InBack:
            // Dips below 0 on the way: t = 0.5 gives 0.3377 - 0.4254 = -0.0877.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            // Without this the formula would start at about -0.0005 instead of 0.
            if (t == 0 || t == 1) return t;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * pi / 3));
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
        case Ease::InOutElastic: {
            if (t == 0 || t == 1) return t;
            float s = std::sin((20 * t - 11.125f) * (2 * pi / 4.5f));
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : (std::pow(2.0f, -20 * t + 10) * s) / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half plays one bounce at double speed and half height: t = 0.25 gives (1 -
            // OutBounce(0.5)) / 2 = 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value outside the enumeration, which then moves linearly.
    return t;
}

}  // namespace Engine
