#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/config/G.h"
#include "platform/core/Enum.h"

// The game's calendar: one game day passes in one real hour of Unix time, so every player sees the same date,
// season, week day and hour at the same moment. A month has 30 days, a year 12 months; the developer screens can
// move the clock with an offset that lasts for the run.
class GameTime {
  public:
    ENGINE_NESTED_ENUM(Season, int, spring = 0, summer = 1, fall = 2, winter = 3, none = -1)
    ENGINE_NESTED_ENUM(Week, int, light_day = 0, wind_day = 1, thunder_day = 2, fire_day = 3, water_day = 4,
                       ground_day = 5, dark_day = 6, none = -1)
    ENGINE_NESTED_ENUM(TimePeriod, int, morning = 0, day = 1, evening = 2, night = 3, none = 4)

    struct DateInfo {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int sec = 0;
        Season seaon = Season::none;
        Week week = Week::none;
    };

    static constexpr std::int64_t OneDaySec = 3600;
    static constexpr int OneMonthDay = 30;
    static constexpr int OneSeasonMonth = 3;
    static constexpr int OneYearMonth = 12;
    static constexpr int WeekSize = 7;

    // Seconds added to the Unix time before every computation; never stored.
    static inline std::int64_t gOffsetSec = 0;
    static DateInfo cacheDateInfo;
    // Engine time (seconds since the start of the run) of the last computation; -1 before the first.
    static inline float cacheDateInfoTime = -1;

    // Game days since the epoch.
    static int GetTotalDays();
    // Real seconds into the game day, 0 to 3599.
    static std::int64_t GetDaySec();
    static std::int64_t GetDayMilSec();
    static int GetTotalMonth();
    static int GetTotalYear();
    // Throws std::out_of_range for a month outside 1 to 12.
    static Season GetSeasonByMonth(int month);
    static Week GetWeek();
    // Also kept as the cache, with the engine time.
    static DateInfo GetDateInfo();
    // The cached date, computed again first when there is none or it is sec engine seconds old or older.
    static DateInfo GetDateInfoIfOld(float sec);
    // "(spring)1/03/07\n05:30:24": season, year, month and day, then hour, minute and second.
    static std::string GetTimeStr();
    // The same with the season named in the player's language, as the player reads it.
    static std::string GetLocalTimeStr();
    static TimePeriod GetTimePeriod();
    static void AddOffsetSec(std::int64_t amount);

    // The element that a day of the week favours in new weapons and rings; none for Week::none.
    static std::optional<G::AttributeType> WeekAttribute(Week week);

  private:
    static std::string TimeStr(const std::function<std::string(Season)>& seasonName);
    static std::int64_t OffsetNow();
    static DateInfo DateAt(std::int64_t totalDays, std::int64_t daySec);
};
