#pragma once

#include <chrono>
#include <cstdint>

#include "platform/core/Clock.h"

// Every timer, expiry, cool time and stored date of the game is a count of whole seconds since 1970-01-01 00:00:00
// UTC, signed 64-bit, read from the one clock of the process.
class UnixTime {
  public:
    static constexpr std::chrono::sys_seconds UNIX_EPOCH{};

    static std::int64_t Now();
    // Cut toward zero to whole seconds: 1.9 s after the epoch is 1.
    static std::int64_t FromDateTime(std::chrono::system_clock::time_point dateTime);
    // A date and time on the device's clock, in its time zone.
    static std::int64_t FromDateTime(const Engine::LocalDateTime& dateTime);
    // Milliseconds since the epoch, with their fraction.
    static double NowMilSeconds();
    static double FromDateTimeMilSeconds(std::chrono::system_clock::time_point dateTime);
    // The date and time on the device's clock of a Unix time.
    static Engine::LocalDateTime FromUnixTime(std::int64_t unixTime);
};
