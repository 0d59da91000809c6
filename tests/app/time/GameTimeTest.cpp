/*
 * Pins down the arithmetic of the game calendar, in which 3600 real seconds make one game day, a
 * month has 30 days and a year 360, and checks the conversions between calendar types and Unix
 * seconds. The calendar tests run on a virtual clock: SetUnixTime or BeginFrame sets the moment,
 * GameTime's offset shifts it, and the getters are read. The offset and the cached date are
 * static, so the fixture puts them back before each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "app/time/GameTime.h"
#include "app/time/UnixTime.h"
#include "platform/core/Clock.h"

using Engine::Clock;
using Season = GameTime::Season;
using Week = GameTime::Week;
using Period = GameTime::TimePeriod;

namespace {

class GameTimeTest : public testing::Test {
  protected:
    void SetUp() override {
        Clock::Reset();
        Clock::SetVirtual(true);
        GameTime::gOffsetSec = 0;
        // At engine time 0 or later a stamp of -1 is at least one second old, so a date cached by
        // an earlier test is not fresh under the 1 s limit used here.
        GameTime::cacheDateInfoTime = -1;
    }
};

TEST_F(GameTimeTest, CalendarAtChosenTimes) {
    struct Case {
        std::int64_t unix;
        int year, month, day, hour, minute, sec;
        Season season;
        Week week;
        Period period;
        const char* text;
    };
    // 1767225600 is 2026-01-01 00:00:00 UTC: game day 490896 = 1363 years of 360 days and 216 days, a multiple of 7.
    const Case cases[] = {
        {0, 1, 1, 1, 0, 0, 0, Season::winter, Week::light_day, Period::morning, "(winter)1/01/01\n00:00:00"},
        {1199, 1, 1, 1, 7, 59, 36, Season::winter, Week::light_day, Period::morning, "(winter)1/01/01\n07:59:36"},
        {1200, 1, 1, 1, 8, 0, 0, Season::winter, Week::light_day, Period::day, "(winter)1/01/01\n08:00:00"},
        {2400, 1, 1, 1, 16, 0, 0, Season::winter, Week::light_day, Period::evening, "(winter)1/01/01\n16:00:00"},
        {2700, 1, 1, 1, 18, 0, 0, Season::winter, Week::light_day, Period::night, "(winter)1/01/01\n18:00:00"},
        {3599, 1, 1, 1, 23, 59, 36, Season::winter, Week::light_day, Period::night, "(winter)1/01/01\n23:59:36"},
        {3600 * 66 + 826, 1, 3, 7, 5, 30, 24, Season::spring, Week::fire_day, Period::morning,
         "(spring)1/03/07\n05:30:24"},
        {3600 * 360, 2, 1, 1, 0, 0, 0, Season::winter, Week::fire_day, Period::morning, "(winter)2/01/01\n00:00:00"},
        {1767225600 + 2001, 1364, 8, 7, 13, 20, 24, Season::summer, Week::light_day, Period::day,
         "(summer)1364/08/07\n13:20:24"},
        {1767225600 + 3600 * 100 + 2500, 1364, 11, 17, 16, 40, 0, Season::fall, Week::thunder_day, Period::evening,
         "(fall)1364/11/17\n16:40:00"},
    };
    // One real second holds 24 game seconds: in the row of 66 days and 826 s, 826 x 24 = 19824 s
    // gives 05:30:24. Day 66, counted from 0, is two months of 30 and 6 days, so the 7th of month
    // 3, and 66 mod 7 = 3 makes it fire_day.
    for (const Case& c : cases) {
        Clock::SetUnixTime(c.unix);
        GameTime::DateInfo d = GameTime::GetDateInfo();
        SCOPED_TRACE(c.unix);
        EXPECT_EQ(d.year, c.year);
        EXPECT_EQ(d.month, c.month);
        EXPECT_EQ(d.day, c.day);
        EXPECT_EQ(d.hour, c.hour);
        EXPECT_EQ(d.minute, c.minute);
        EXPECT_EQ(d.sec, c.sec);
        EXPECT_EQ(d.seaon, c.season);
        EXPECT_EQ(d.week, c.week);
        EXPECT_EQ(GameTime::GetWeek(), c.week);
        EXPECT_EQ(GameTime::GetTimePeriod(), c.period);
        EXPECT_EQ(GameTime::GetTimeStr(), c.text);
    }
}

TEST_F(GameTimeTest, SeasonsOfTheMonthsAndTheirElements) {
    const Season seasons[] = {Season::winter, Season::winter, Season::spring, Season::spring,
                              Season::spring, Season::summer, Season::summer, Season::summer,
                              Season::fall,   Season::fall,   Season::fall,   Season::winter};
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(GameTime::GetSeasonByMonth(month), seasons[month - 1]);
    for (int month : {0, 13}) {
        // Caught by hand because the message, with the wrong month in it, is compared too.
        try {
            GameTime::GetSeasonByMonth(month);
            ADD_FAILURE() << month;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "想定外の月の入力です: " + std::to_string(month));
        }
    }
    EXPECT_EQ(GameTime::WeekAttribute(Week::thunder_day), G::AttributeType::electro);
    EXPECT_EQ(GameTime::WeekAttribute(Week::dark_day), G::AttributeType::dark);
    EXPECT_EQ(GameTime::WeekAttribute(Week::none), std::nullopt);
}

TEST_F(GameTimeTest, TheOffsetMovesTheClockAndTheCacheWaitsItsAge) {
    Clock::SetUnixTime(3599);
    Clock::BeginFrame(0.5);  // 3599.5 s, engine time 0.5 s
    EXPECT_EQ(GameTime::GetDayMilSec(), 3'599'500);
    EXPECT_EQ(GameTime::GetDateInfoIfOld(1.0f).day, 1);

    GameTime::AddOffsetSec(3600);
    // 3599.5 + 3600 = 7199.5 s, which is one whole game day and 3599.5 s of the next.
    EXPECT_EQ(GameTime::GetTotalDays(), 1);
    EXPECT_EQ(GameTime::GetDayMilSec(), 3'599'500);
    EXPECT_EQ(GameTime::GetDateInfoIfOld(1.0f).day, 1);  // cached just now
    Clock::BeginFrame(0.5);
    // This call also renews the cache, stamped with engine time 1.0 s; the ages below count from
    // here.
    EXPECT_EQ(GameTime::GetDateInfo().day, 3);  // 3600 s and the offset: game day 2
    Clock::BeginFrame(0.5);
    EXPECT_EQ(GameTime::GetDateInfoIfOld(1.0f).day, 3);
    GameTime::AddOffsetSec(-3600);
    EXPECT_EQ(GameTime::GetDateInfoIfOld(1.0f).day, 3);  // half a second old
    Clock::BeginFrame(0.5);
    // Engine time is 2.0 s, and an age equal to the limit already renews. Unix time is 3601 s with
    // no offset, one second into game day 1, which is shown as day 2.
    EXPECT_EQ(GameTime::GetDateInfoIfOld(1.0f).day, 2);  // one second old
    EXPECT_EQ(GameTime::GetWeek(), Week::wind_day);
    EXPECT_EQ(GameTime::GetDayMilSec(), 1000);
}

TEST(UnixTimeTest, ConversionsCutTowardZeroAndFollowTheZone) {
    using namespace std::chrono;
    const auto epoch = system_clock::time_point{};
    EXPECT_EQ(UnixTime::FromDateTime(epoch + milliseconds(1900)), 1);
    // -1.9 s becomes -1; rounding down would give -2.
    EXPECT_EQ(UnixTime::FromDateTime(epoch - milliseconds(1900)), -1);
    EXPECT_EQ(UnixTime::FromDateTimeMilSeconds(epoch + microseconds(1'900'500)), 1900.5);
    EXPECT_EQ(G::ToUnixTime(sys_days{2026y / 1 / 1} + hours(1)), 1767229200);

    // The zone goes back as it was, for the tests that run after this one in the same process.
    const char* zone = std::getenv("TZ");
    // Copied, because setenv may change the memory that getenv pointed to. The optional keeps an
    // unset variable apart from an empty one.
    const std::optional<std::string> before = zone ? std::optional<std::string>(zone) : std::nullopt;
    // POSIX zone strings count westward, so JST-9 is nine hours ahead of UTC and 09:00 local is
    // Unix time 0.
    setenv("TZ", "JST-9", 1);
    tzset();
    Engine::LocalDateTime nineAm{1970, 1, 1, 9, 0, 0};
    EXPECT_EQ(UnixTime::FromDateTime(nineAm), 0);
    Engine::LocalDateTime back = UnixTime::FromUnixTime(3600);
    EXPECT_EQ(back.hour, 10);
    EXPECT_EQ(back.day, 1);
    if (before)
        setenv("TZ", before->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
