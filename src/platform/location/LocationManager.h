#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/location/LocationSource.h"

namespace Engine {

// The device position as the game sees it: the current coordinates, an event for each new fix, the compass, and
// the position in the world through the shared map frame. It is fed by a location source (the `location.source`
// setting picks one) that it polls once a frame. A fix whose position is out of range is ignored.
class LocationManager : public Component {
  public:
    LocationManager();
    ~LocationManager() override;

    static constexpr const char* kObjectName = "LocationManager";

    // The source of `location.source`: `simulated` walks from `start`, `gpsd` reads the GPS daemon.
    static std::unique_ptr<ILocationSource> SourceFromSettings(GeoPosition start);
    // The manager on the object named "LocationManager", in the scene or among the objects that outlive it.
    static LocationManager* Find();
    // That one, or a new one on an object that outlives scene loads, with the source of the settings, started.
    static LocationManager& FindOrStart(GeoPosition start);
    // A running manager follows a receiver in real time (IsLive), and one of them still waits for its first answer.
    static bool FollowingReceiver();
    static bool WaitingForReceiver();

    void SetSource(std::unique_ptr<ILocationSource> source);
    ILocationSource* Source() const { return source_.get(); }

    // Switches the source on and off; a stopped service keeps its last coordinates.
    void StartService();
    void StopService();
    bool IsServiceRunning() const { return running_; }
    // Stopped, starting up, running with fixes, or running without a fix (the game asks the player to switch the
    // position on).
    LocationStatus Status() const;

    bool HasLocation() const { return current_.timestampLastUpdate != 0.0; }
    // All zero before the first fix.
    const Coordinates& CurrentLocation() const { return current_; }
    // Makes the coordinates current and raises LocationChanged, as a fix of the source would; ignored when out of
    // range. A timestamp of 0 is stamped with the clock. A simulated walk goes on from there.
    void SetCurrentLocation(Coordinates location);
    Signal<const Coordinates&> LocationChanged;

    // The current position in the world (x east, z north, metres) through the shared map frame.
    glm::dvec3 WorldPosition() const;

    // The compass: degrees clockwise from true north, while switched on and the source knows.
    void SetCompassEnabled(bool on) { compassEnabled_ = on; }
    bool CompassEnabled() const { return compassEnabled_; }
    std::optional<double> TrueHeading() const;
    // The device has no magnetometer of its own here: magnetic and true heading are the same.
    std::optional<double> MagneticHeading() const { return TrueHeading(); }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void Take(Coordinates location);

    std::unique_ptr<ILocationSource> source_;
    Coordinates current_;
    bool running_ = false;
    bool compassEnabled_ = false;
};

}  // namespace Engine
