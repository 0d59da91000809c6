#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {
namespace {

struct ClockState {
    std::int64_t frame = 0;
    float delta = 0;
    double time = 0;
    bool isVirtual = false;
    // Virtual Unix time is kept as the time last set plus the seconds since, so that frame times of 1/30 s add up
    // in a small number and do not lose their last digits against a count of 1.7e9.
    double virtualUnix = 0;
    double virtualElapsed = 0;
    double realOffset = 0;  // added to the system clock in real mode
};

ClockState& S() {
    static ClockState state;
    return state;
}

double SystemUnix() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t Clock::FrameCount() {
    return S().frame;
}
float Clock::DeltaTime() {
    return S().delta;
}
double Clock::Time() {
    return S().time;
}

double Clock::UnixTimeExact() {
    const ClockState& s = S();
    return s.isVirtual ? s.virtualUnix + s.virtualElapsed : SystemUnix() + s.realOffset;
}

std::int64_t Clock::UnixTime() {
    // Thirty frames of 1/30 s make a whole second even though their sum falls short in its last bit.
    constexpr double kRoundingSlack = 1e-6;
    return static_cast<std::int64_t>(std::floor(UnixTimeExact() + kRoundingSlack));
}

LocalDateTime Clock::LocalAt(std::int64_t unixTime) {
    std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

LocalDateTime Clock::Local() {
    return LocalAt(UnixTime());
}

bool Clock::IsVirtual() {
    return S().isVirtual;
}

void Clock::SetVirtual(bool on) {
    ClockState& s = S();
    if (s.isVirtual == on) return;
    double now = UnixTimeExact();
    s.isVirtual = on;
    if (on) {
        s.virtualUnix = now;
        s.virtualElapsed = 0;
    } else
        s.realOffset = now - SystemUnix();
}

void Clock::SetUnixTime(std::int64_t unixTime) {
    ClockState& s = S();
    if (s.isVirtual) {
        s.virtualUnix = static_cast<double>(unixTime);
        s.virtualElapsed = 0;
    } else
        s.realOffset = static_cast<double>(unixTime) - SystemUnix();
}

void Clock::BeginFrame(double deltaSeconds) {
    ClockState& s = S();
    ++s.frame;
    s.delta = static_cast<float>(deltaSeconds);
    s.time += deltaSeconds;
    if (s.isVirtual) s.virtualElapsed += deltaSeconds;
}

void Clock::Reset() {
    S() = ClockState{};
}

}  // namespace Engine
