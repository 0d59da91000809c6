/*
 * Simulates walking by handing altered fixes to the location manager, and estimates speed from the
 * fixes found there. MoveTester's routine shifts the current location once a second; SpeedChecker
 * samples the global manager on its own timer, so the two meet only through that manager's
 * location.
 */
#include "worldmap/location/MoveTester.h"

#include <cmath>

#include "app/config/GameConfig.h"
#include "platform/location/GeoFrame.h"
#include "platform/location/GeoMath.h"
#include "platform/location/LocationManager.h"

namespace Quarn::Location {

Engine::LocationManager* MoveTester::Location() {
    if (auto* own = Owner().GetComponent<Engine::LocationManager>()) return own;
    return Engine::LocationManager::Find();
}

void MoveTester::Init(Direction direction, float speed) {
    direction_ = direction;
    speed_ = speed;
    // Two walks at once would take two steps a second, so the earlier one is stopped first.
    if (walk_) StopRoutine(*walk_);
    walk_ = StartRoutine(Walk());
}

void MoveTester::OnDisable() {
    if (walk_) StopRoutine(*walk_);
    walk_.reset();
}

Engine::Routine MoveTester::Walk() {
    for (;;) {
        ChangeLocation(direction_, speed_);
        co_await Engine::Seconds(kStepSec);
    }
}

void MoveTester::ChangeLocation(Direction direction, float speed) {
    Engine::LocationManager* location = Location();
    if (!location) return;
    const Engine::Coordinates now = location->CurrentLocation();
    // The step is added in world space, where x runs east and z north, then converted back to
    // degrees.
    const glm::dvec3 at = Engine::MapOrigin::ToWorld(now.latitude, now.longitude);
    glm::dvec3 to = at;
    switch (direction) {
        case Direction::north:
            to.z += speed;
            break;
        case Direction::east:
            to.x += speed;
            break;
        case Direction::west:
            to.x -= speed;
            break;
        case Direction::south:
            to.z -= speed;
            break;
    }
    // A speed of 0 ends here, before a new fix is set.
    if (to == at) return;
    const Engine::GeoPosition geo = Engine::MapOrigin::ToGeo(to.x, to.z);
    Engine::Coordinates next = now;
    next.latitude = geo.latitude;
    next.longitude = geo.longitude;
    next.timestampLastUpdate = 0.0;  // stamped with the clock, as a fix would be
    location->SetCurrentLocation(next);
}

void SpeedChecker::Start() {
    if (GameConfig::ShowSpeed()) StartRoutine(Loop());
}

Engine::Routine SpeedChecker::Loop() {
    for (;;) {
        co_await Engine::Seconds(kSampleSec);
        Sample();
    }
}

void SpeedChecker::Sample() {
    auto* location = Engine::LocationManager::Find();
    // A fix equal to the last sample is not stored again, so the list holds no repeats in a row.
    if (location && location->HasLocation() && (samples_.empty() || !(samples_.back() == location->CurrentLocation())))
        samples_.push_back(location->CurrentLocation());
    _speed = static_cast<float>(Engine::Geo::SpeedMetresPerSecond(samples_));
    // Trimmed after the estimate, which can therefore cover 31 samples; the oldest goes first.
    if (samples_.size() > kMaxSamples) samples_.erase(samples_.begin());
    // Changes of 0.01 m/s or less are not reported. As reported_ starts at 0, a first estimate of
    // 0 stays silent.
    if (std::abs(_speed - reported_) > 0.01f) {
        reported_ = _speed;
        if (NotifySpeedChange) NotifySpeedChange(_speed);
    }
}

}  // namespace Quarn::Location
