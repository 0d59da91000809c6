#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/location/LocationSource.h"

namespace Engine {

// Fixes from a GPS daemon on this machine, read on a thread of its own through libgps; the main loop polls the
// newest. Until the daemon answers the status is Initializing; without a daemon, or while it has no fix, NoFix. A
// lost daemon is tried again every few seconds. Positions out of range are dropped.
class GpsdLocationSource final : public ILocationSource {
  public:
    explicit GpsdLocationSource(std::string host = "localhost", std::string port = "2947");
    ~GpsdLocationSource() override;

    void Start() override;
    void Stop() override;
    LocationStatus Status() const override { return status_.load(); }
    std::optional<Coordinates> Poll() override;
    std::optional<double> Heading() const override;
    bool IsLive() const override { return true; }

    // A daemon that gives no fix for this long after it answered counts as one without a fix.
    static constexpr double kFirstFixSeconds = 10.0;

  private:
    void Run();
    // One session with the daemon; returns when it ends or the source stops.
    void Session();
    void Publish(const Coordinates& fix, std::optional<double> track);
    // The log is the main loop's: the reader leaves its lines for Poll to write.
    void Note(std::string line);

    std::string host_;
    std::string port_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<LocationStatus> status_{LocationStatus::Stopped};
    mutable std::mutex mutex_;
    std::optional<Coordinates> latest_;
    std::optional<double> heading_;
    std::vector<std::string> notes_;
};

}  // namespace Engine
