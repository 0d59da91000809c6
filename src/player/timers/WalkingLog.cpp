/*
 * Turns the engine clock's local date and time into a bare calendar day.
 */
#include "player/timers/WalkingLog.h"

#include "platform/core/Clock.h"

namespace Quarn::Models {

namespace {
Date FromLocal(const Engine::LocalDateTime& local) {
    return Date(local.year, local.month, local.day);
}
}  // namespace

// Date has no default constructor, so today fills the fields until the assignment replaces them.
Date::Date(std::chrono::system_clock::time_point dateTime) : Date(Date::Today()) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
    *this = FromLocal(Engine::Clock::LocalAt(seconds));
}

Date Date::Today() {
    return FromLocal(Engine::Clock::Local());
}

}  // namespace Quarn::Models
