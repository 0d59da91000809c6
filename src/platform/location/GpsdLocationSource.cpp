/*
 * Reads fixes from the GPS daemon on a worker thread and hands them to the main loop. Run repeats
 * Session until stopped, pausing between tries; Session publishes fixes and Poll collects them.
 * The newest fix, the heading and the log notes cross between the threads under one mutex, while
 * the status and the stop flag are atomics.
 */
#include "platform/location/GpsdLocationSource.h"

#include <fmt/format.h>
#include <gps.h>

#include <chrono>
#include <cmath>

#include "platform/core/Log.h"

namespace Engine {
namespace {

// A quiet session wakes from its wait four times a second to look at stop_.
constexpr int kWaitMicroseconds = 250000;
constexpr auto kRetryPause = std::chrono::seconds(3);
// The source stops within this much of being asked, however long the retry pause.
constexpr auto kStopCheck = std::chrono::milliseconds(100);

double Seconds(const timespec_t& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

GpsdLocationSource::GpsdLocationSource(std::string host, std::string port)
    : host_(std::move(host)), port_(std::move(port)) {}

GpsdLocationSource::~GpsdLocationSource() {
    Stop();
}

void GpsdLocationSource::Start() {
    // A second Start does nothing while the thread is there; after Stop has joined it, Start works
    // again.
    if (thread_.joinable()) return;
    // Cleared before the thread exists, or Run would see the old request and return at once.
    stop_ = false;
    status_ = LocationStatus::Initializing;
    thread_ = std::thread([this] { Run(); });
}

void GpsdLocationSource::Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    // Set after the join, so that a last write by the worker cannot replace it.
    status_ = LocationStatus::Stopped;
}

std::optional<Coordinates> GpsdLocationSource::Poll() {
    std::vector<std::string> notes;
    std::optional<Coordinates> fix;
    {
        std::lock_guard lock(mutex_);
        fix = latest_;
        // Hands a fix out once. Of two fixes published between polls, the later one is returned.
        latest_.reset();
        notes.swap(notes_);
    }
    // Written after the lock is released, so that logging does not hold up the reader.
    for (const auto& line : notes) Log::Info("location: {}", line);
    return fix;
}

void GpsdLocationSource::Note(std::string line) {
    std::lock_guard lock(mutex_);
    notes_.push_back(std::move(line));
}

std::optional<double> GpsdLocationSource::Heading() const {
    std::lock_guard lock(mutex_);
    return heading_;
}

void GpsdLocationSource::Publish(const Coordinates& fix, std::optional<double> track) {
    std::lock_guard lock(mutex_);
    latest_ = fix;
    // A fix without a course keeps the last known heading.
    if (track) heading_ = track;
}

void GpsdLocationSource::Run() {
    bool warned = false;
    while (!stop_) {
        Session();
        // Leaves before the note, so that a requested stop is not logged as a silent daemon.
        if (stop_) break;
        if (!warned) {
            Note(fmt::format("no GPS daemon answers on {}:{}; trying again", host_, port_));
            warned = true;
        }
        status_ = LocationStatus::NoFix;
        for (auto waited = std::chrono::milliseconds(0); waited < kRetryPause && !stop_; waited += kStopCheck)
            std::this_thread::sleep_for(kStopCheck);
    }
}

void GpsdLocationSource::Session() {
    gps_data_t data{};
    if (gps_open(host_.c_str(), port_.c_str(), &data) != 0) return;
    gps_stream(&data, WATCH_ENABLE | WATCH_JSON, nullptr);
    Note(fmt::format("reading the GPS daemon on {}:{}", host_, port_));
    const auto opened = std::chrono::steady_clock::now();
    while (!stop_) {
        // Checked ahead of the wait, so that the limit also runs out while the daemon sends
        // nothing.
        if (status_ == LocationStatus::Initializing &&
            std::chrono::steady_clock::now() - opened > std::chrono::duration<double>(kFirstFixSeconds))
            status_ = LocationStatus::NoFix;
        if (!gps_waiting(&data, kWaitMicroseconds)) continue;
        if (gps_read(&data, nullptr, 0) < 0) break;
        // Reports that carry no fix mode say nothing about the position and leave the status
        // alone.
        if (!(data.set & MODE_SET)) continue;
        if (data.fix.mode < MODE_2D) {
            status_ = LocationStatus::NoFix;
            continue;
        }
        if (!IsValidPosition(data.fix.latitude, data.fix.longitude)) continue;
        Coordinates fix;
        fix.latitude = data.fix.latitude;
        fix.longitude = data.fix.longitude;
        // A two-dimensional fix has no altitude, and the field may be NaN; both become 0.
        fix.altitude = data.fix.mode >= MODE_3D && std::isfinite(data.fix.altMSL) ? data.fix.altMSL : 0.0;
        fix.timestampLastUpdate = Seconds(data.fix.time);
        std::optional<double> track;
        if (std::isfinite(data.fix.track)) track = data.fix.track;
        // Published before the status changes, so that whoever sees Running because of this fix
        // can already poll it.
        Publish(fix, track);
        status_ = LocationStatus::Running;
    }
    gps_stream(&data, WATCH_DISABLE, nullptr);
    gps_close(&data);
}

}  // namespace Engine
