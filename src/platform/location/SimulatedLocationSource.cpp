/*
 * Makes up fixes from the walk keys and from positions set outside. Poll does all the work: it
 * applies a changed override, adds this frame's step, then decides whether a fix is due.
 */
#include "platform/location/SimulatedLocationSource.h"

#include <cmath>
#include <numbers>

#include "platform/core/Clock.h"
#include "platform/input/Input.h"

namespace Engine {

SimulatedLocationSource::SimulatedLocationSource(GeoPosition start) : position_(start) {}

void SimulatedLocationSource::Start() {
    running_ = true;
    // Negative means no fix since the start, so the first Poll gives one even while standing.
    lastFixTime_ = -1.0;
}

std::optional<Coordinates> SimulatedLocationSource::Poll() {
    if (!running_) return std::nullopt;
    bool moved = false;
    auto outside = PositionOverride::Get();
    // Compared with the last one seen, so that an override left in place does not pull a walking
    // player back.
    if (outside && (!lastOverride_ || outside->latitude != lastOverride_->latitude ||
                    outside->longitude != lastOverride_->longitude)) {
        if (IsValidPosition(outside->latitude, outside->longitude)) {
            position_ = *outside;
            moved = true;
        }
    }
    lastOverride_ = outside;

    glm::vec2 axis = Input::WalkAxis();
    if (axis != glm::vec2(0.0f)) {
        // Normalised, so that a diagonal is no faster; a zero axis has no direction and is kept
        // out by the test above.
        glm::dvec2 way = glm::normalize(glm::dvec2(axis));
        double step = kMetresPerSecond * Clock::DeltaTime();
        position_ = PositionOverride::Moved(position_, way.y * step, way.x * step);
        // x before y measures clockwise from north: east gives 90, and west gives -90 + 360 = 270.
        heading_ = std::fmod(std::atan2(way.x, way.y) * 180.0 / std::numbers::pi + 360.0, 360.0);
        moved = true;
    }

    double now = Clock::Time();
    if (!moved && lastFixTime_ >= 0.0 && now - lastFixTime_ < kStandingFixSeconds) return std::nullopt;
    lastFixTime_ = now;
    return Coordinates{position_.latitude, position_.longitude, 0.0, Clock::UnixTimeExact()};
}

}  // namespace Engine
