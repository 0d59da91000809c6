/*
 * Turns the Unix clock plus a movable offset into game days, dates, hours and times of day.
 * OffsetNow is the base for whole seconds: its quotient by OneDaySec is the day number, its
 * remainder the time within the day, and the other figures follow from these two by integer
 * division. GetDateInfo stores its result and the engine time in static fields, which
 * GetDateInfoIfOld reads so that frequent callers need not compute the date again. There is no
 * locking around the offset or the cache.
 */
#include "app/time/GameTime.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "app/time/UnixTime.h"
#include "platform/core/Clock.h"
#include "platform/text/Localization.h"

namespace {

// A game hour lasts 150 real seconds, a game minute 2.5.
constexpr std::int64_t kHourSec = GameTime::OneDaySec / 24;

// Indexed by month minus one, so December, the last entry, belongs to the same winter as January
// and February.
constexpr std::array kSeasonOfMonth{
    GameTime::Season::winter, GameTime::Season::winter, GameTime::Season::spring, GameTime::Season::spring,
    GameTime::Season::spring, GameTime::Season::summer, GameTime::Season::summer, GameTime::Season::summer,
    GameTime::Season::fall,   GameTime::Season::fall,   GameTime::Season::fall,   GameTime::Season::winter,
};

// These three take real seconds into the game day, 0 to 3599. For 826: hour 826 / 150 = 5, with 76
// s left over.
int Hour(std::int64_t s) {
    return static_cast<int>(s / kHourSec);
}
// The rest of the hour, 0 to 149, times 2/5 gives 0 to 59. Multiplying first keeps the integer
// division exact enough: 76 * 2 / 5 = 30.
int Minute(std::int64_t s) {
    return static_cast<int>((s % kHourSec) * 2 / 5);
}
// One real second is 24 game seconds, so the value moves in steps of 24: 24 * 826 = 19824, and
// 19824 % 60 = 24. Together with the two above this reads 05:30:24.
int Second(std::int64_t s) {
    return static_cast<int>((24 * s) % 60);
}

}  // namespace

GameTime::DateInfo GameTime::cacheDateInfo;

// The ranges given for the calendar hold while this sum is zero or more, because / and % truncate
// toward zero.
std::int64_t GameTime::OffsetNow() {
    return UnixTime::Now() + gOffsetSec;
}

int GameTime::GetTotalDays() {
    return static_cast<int>(OffsetNow() / OneDaySec);
}

std::int64_t GameTime::GetDaySec() {
    return OffsetNow() % OneDaySec;
}

// The fraction of a millisecond is dropped before the offset is added, so the remainder is taken
// on integers and lies between 0 and 3,599,999.
std::int64_t GameTime::GetDayMilSec() {
    auto milliseconds = static_cast<std::int64_t>(std::trunc(UnixTime::NowMilSeconds()));
    return (milliseconds + gOffsetSec * 1000) % (OneDaySec * 1000);
}

// Counts completed months from 0, unlike DateInfo::month, which starts at 1 and begins again each
// year.
int GameTime::GetTotalMonth() {
    return GetTotalDays() / OneMonthDay;
}

int GameTime::GetTotalYear() {
    return GetTotalDays() / (OneMonthDay * OneYearMonth);
}

GameTime::Season GameTime::GetSeasonByMonth(int month) {
    // The check guards the array index below.
    if (month < 1 || month > OneYearMonth) throw std::out_of_range("想定外の月の入力です: " + std::to_string(month));
    return kSeasonOfMonth[static_cast<std::size_t>(month - 1)];
}

// Day 0 is light_day. The cast relies on the Week values running from 0 to 6 without a gap.
GameTime::Week GameTime::GetWeek() {
    return static_cast<Week>(GetTotalDays() % WeekSize);
}

// Day 66 with 826 s gives year 66 / 360 + 1 = 1, month 66 / 30 + 1 = 3, day 66 % 30 + 1 = 7,
// spring, and week day 66 % 7 = 3, fire_day. Year, month and day count from 1, the time of day
// from 0.
GameTime::DateInfo GameTime::DateAt(std::int64_t totalDays, std::int64_t daySec) {
    constexpr std::int64_t kYearDays = OneMonthDay * OneYearMonth;
    DateInfo info;
    std::int64_t dayOfYear = totalDays % kYearDays;
    info.week = static_cast<Week>(totalDays % WeekSize);
    info.month = static_cast<int>(dayOfYear / OneMonthDay + 1);
    info.day = static_cast<int>(dayOfYear % OneMonthDay + 1);
    info.year = static_cast<int>(totalDays / kYearDays + 1);
    info.seaon = GetSeasonByMonth(info.month);
    info.hour = Hour(daySec);
    info.minute = Minute(daySec);
    info.sec = Second(daySec);
    return info;
}

GameTime::DateInfo GameTime::GetDateInfo() {
    // The clock is read once for both the day and the time in it, so the two cannot fall on
    // different sides of midnight.
    std::int64_t u = OffsetNow();
    cacheDateInfo = DateAt(u / OneDaySec, u % OneDaySec);
    cacheDateInfoTime = static_cast<float>(Engine::Clock::Time());
    return cacheDateInfo;
}

GameTime::DateInfo GameTime::GetDateInfoIfOld(float sec) {
    // The negative start value forces the first computation. AddOffsetSec leaves the cache alone,
    // so a moved clock shows here only after the next computation.
    if (cacheDateInfoTime < 0 || static_cast<float>(Engine::Clock::Time()) - cacheDateInfoTime >= sec) GetDateInfo();
    return cacheDateInfo;
}

std::string GameTime::GetTimeStr() {
    return TimeStr([](Season season) { return std::string(Engine::EnumName(season)); });
}

std::string GameTime::GetLocalTimeStr() {
    return TimeStr([](Season season) {
        return Engine::Localization::Translate("etc/" + std::string(Engine::EnumName(season)),
                                               Engine::Localization::Fallback::Term);
    });
}

std::string GameTime::TimeStr(const std::function<std::string(Season)>& seasonName) {
    std::int64_t s = GetDaySec();
    DateInfo date = GetDateInfo();
    return fmt::format("({}){}/{:02}/{:02}\n{:02}:{:02}:{:02}", seasonName(date.seaon), date.year, date.month, date.day,
                       Hour(s), Minute(s), Second(s));
}

GameTime::TimePeriod GameTime::GetTimePeriod() {
    // A twelfth of a day is 300 s, two game hours. Morning is therefore hours 0 to 7, day 8 to 15,
    // evening 16 and 17, and night 18 to 23.
    constexpr std::int64_t u12 = OneDaySec / 12;
    std::int64_t s = GetDaySec();
    if (s < 4 * u12) return TimePeriod::morning;
    if (s < 8 * u12) return TimePeriod::day;
    if (s < 9 * u12) return TimePeriod::evening;
    return TimePeriod::night;
}

void GameTime::AddOffsetSec(std::int64_t amount) {
    gOffsetSec += amount;
}

std::optional<G::AttributeType> GameTime::WeekAttribute(Week week) {
    switch (week) {
        case Week::light_day:
            return G::AttributeType::light;
        case Week::wind_day:
            return G::AttributeType::wind;
        case Week::thunder_day:
            return G::AttributeType::electro;
        case Week::fire_day:
            return G::AttributeType::fire;
        case Week::water_day:
            return G::AttributeType::water;
        case Week::ground_day:
            return G::AttributeType::ground;
        case Week::dark_day:
            return G::AttributeType::dark;
        case Week::none:
            break;
    }
    // Reached for Week::none and for a number that no case names.
    return std::nullopt;
}
