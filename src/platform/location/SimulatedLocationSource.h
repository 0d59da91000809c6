#pragma once

#include "platform/location/LocationSource.h"

namespace Engine {

// A walk on the desktop: the arrow keys or WASD move the position north, south, east and west at a brisk pace,
// and a position set from outside (PositionOverride, the driver's `position` and `walk`) is taken as soon as it
// changes. It gives a fix each frame that it moves and once a second while it stands, as a receiver does.
class SimulatedLocationSource final : public ILocationSource {
  public:
    // Faster than a walk, so that a street goes by in a few seconds at a desk.
    static constexpr double kMetresPerSecond = 8.0;
    static constexpr double kStandingFixSeconds = 1.0;

    explicit SimulatedLocationSource(GeoPosition start);

    void Start() override;
    void Stop() override { running_ = false; }
    LocationStatus Status() const override { return running_ ? LocationStatus::Running : LocationStatus::Stopped; }
    std::optional<Coordinates> Poll() override;
    std::optional<double> Heading() const override { return heading_; }
    void MovedTo(GeoPosition position) override { position_ = position; }

  private:
    GeoPosition position_;
    std::optional<GeoPosition> lastOverride_;
    std::optional<double> heading_;
    double lastFixTime_ = -1.0;
    bool running_ = false;
};

}  // namespace Engine
