#pragma once

#include <optional>

#include "platform/core/Enum.h"
#include "platform/location/Coordinates.h"

namespace Engine {

// Where a location source stands: starting up, giving fixes, running without a fix (no receiver, no sky, no daemon),
// or stopped.
ENGINE_ENUM(LocationStatus, int, Stopped, Initializing, Running, NoFix)

// Something that knows where the device is. It is polled once a frame on the main loop; a source that waits on a
// receiver does so on a thread of its own.
class ILocationSource {
  public:
    virtual ~ILocationSource() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual LocationStatus Status() const = 0;
    // The newest fix taken since the last call, if any.
    virtual std::optional<Coordinates> Poll() = 0;
    // Degrees clockwise from true north that the device faces (or last moved), when it knows.
    virtual std::optional<double> Heading() const = 0;
    // The game moved the position itself (a walk tester, a restored position): a source that makes positions up
    // goes on from there.
    virtual void MovedTo(GeoPosition) {}
    // Its fixes come from a receiver in real time, whatever the game's clock does.
    virtual bool IsLive() const { return false; }
};

}  // namespace Engine
