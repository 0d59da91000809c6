#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/location/Coordinates.h"

namespace Engine {
class LocationManager;
}

namespace Quarn::Location {

// Walks the device position step by step in one compass direction, as a player would, for trying the map without
// walking. It sits on the location manager's object and moves it through the same event a real fix raises.
class MoveTester : public Engine::Component {
  public:
    ENGINE_NESTED_ENUM(Direction, std::int32_t, north = 0, east = 1, west = 2, south = 3)
    static constexpr float kStepSec = 1.0f;

    // One step at once, then one a second, until the component is disabled or Init is called again.
    void Init(Direction direction, float speed);
    // One step of `speed` metres; none for a speed of 0.
    void ChangeLocation(Direction direction, float speed);

    Direction CurrentDirection() const { return direction_; }
    float Speed() const { return speed_; }

  protected:
    void OnDisable() override;

  private:
    Engine::Routine Walk();
    Engine::LocationManager* Location();

    Direction direction_ = Direction::north;
    float speed_ = 0.0f;
    std::optional<Engine::RoutineId> walk_;
};

// The walking speed from the position samples, for the developer's speed read-out on the map's panel. It runs only
// where the game runs as a developer's.
class SpeedChecker : public Engine::Component {
  public:
    static constexpr float kSampleSec = 2.0f;
    static constexpr std::size_t kMaxSamples = 30;

    std::function<void(float)> NotifySpeedChange;  // metres a second

    // km/h of the last estimate; 0 before the first.
    float KmHour() const { return _speed > 0.0f ? _speed * 3.6f : 0.0f; }
    static float Convert2KmHour(float metresPerSecond) { return metresPerSecond * 3.6f; }
    // One sample, as the routine takes it every 2 s.
    void Sample();
    const std::vector<Engine::Coordinates>& Samples() const { return samples_; }

  protected:
    void Start() override;

  private:
    Engine::Routine Loop();

    std::vector<Engine::Coordinates> samples_;
    float _speed = -1.0f;
    float reported_ = 0.0f;
};

}  // namespace Quarn::Location
