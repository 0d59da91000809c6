/*
 * Converts between Unix time, system clock time points and local calendar dates, and passes
 * readings of the engine clock on to the game. Nothing is stored here. The whole-second functions
 * return integers, the millisecond ones doubles.
 */
#include "app/time/UnixTime.h"

#include <ctime>

std::int64_t UnixTime::Now() {
    return Engine::Clock::UnixTime();
}

std::int64_t UnixTime::FromDateTime(std::chrono::system_clock::time_point dateTime) {
    // duration_cast cuts toward zero, before the epoch as after it.
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime - UNIX_EPOCH).count();
}

std::int64_t UnixTime::FromDateTime(const Engine::LocalDateTime& dateTime) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    tm.tm_year = dateTime.year - 1900;
    tm.tm_mon = dateTime.month - 1;
    tm.tm_mday = dateTime.day;
    tm.tm_hour = dateTime.hour;
    tm.tm_min = dateTime.minute;
    tm.tm_sec = dateTime.second;
    tm.tm_isdst = -1;  // the zone's own rule for that date
    // mktime reads the fields as local time and carries fields that are out of range into the next
    // larger one, so 32 January is 1 February. It returns -1 for a time it cannot represent.
    return static_cast<std::int64_t>(std::mktime(&tm));
}

double UnixTime::NowMilSeconds() {
    return Engine::Clock::UnixTimeExact() * 1000.0;
}

// Unlike the whole-second version, this keeps the part below a millisecond as a fraction.
double UnixTime::FromDateTimeMilSeconds(std::chrono::system_clock::time_point dateTime) {
    return std::chrono::duration<double, std::milli>(dateTime - UNIX_EPOCH).count();
}

Engine::LocalDateTime UnixTime::FromUnixTime(std::int64_t unixTime) {
    return Engine::Clock::LocalAt(unixTime);
}
