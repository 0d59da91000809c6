/*
 * Checks how yearly event rules become a dated calendar. ParseYearlyEvents reads the rules and
 * refuses malformed ones with DataError, and ScheduleJson turns them into start and end times as
 * seen from a given moment. That moment is passed in as a number, so the results do not depend on
 * the real clock.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/EventSchedule.h"
#include "server/ServerData.h"

using namespace Server;

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kJuly2026 = 1782864000;  // 2026-07-01 00:00:00 UTC

nlohmann::ordered_json Schedule(std::string_view rules, std::int64_t now) {
    return nlohmann::ordered_json::parse(ScheduleJson(ParseYearlyEvents(rules), now));
}

}  // namespace

// Times worked out with a calendar library: 2026-12-18 is 1797552000, 2027-12-18 is 1829088000.
TEST(EventSchedule, ListsEveryOccurrenceNotYetOver) {
    auto schedule = Schedule(R"({"events": [{"eventName": "Xmas2019", "from": "12-18", "to": "12-26",
                                             "requierVersion": "0.1.0"}]})",
                             kJuly2026);
    // An event ends with the last second of its last day. From 12-18 to 12-26 is nine days, so the
    // end is 1797552000 + 9 * 86400 - 1 = 1798329599. Comparing the text also fixes the order of
    // the fields.
    EXPECT_EQ(
        schedule.dump(),
        R"({"infoArray":[)"
        R"({"eventName":"Xmas2019","startUnixTime":1797552000,"endUnixTime":1798329599,"requierVersion":"0.1.0"},)"
        R"({"eventName":"Xmas2019","startUnixTime":1829088000,"endUnixTime":1829865599,"requierVersion":"0.1.0"}]})");
}

TEST(EventSchedule, LastDayCountsAndNewYearIsCrossed) {
    std::string rules = R"({"events": [{"eventName": "Winter", "from": "12-30", "to": "01-02"}]})";
    // 2026-12-30 00:00 to 2027-01-02 23:59:59.
    constexpr std::int64_t kStart = 1798588800, kEnd = 1798848000 + kDay - 1;
    // At kEnd the year is already 2027, but the running winter began in 2026, so the occurrence of
    // the year before has to be looked at as well.
    for (std::int64_t now : {kStart, kEnd}) {
        auto first = Schedule(rules, now)["infoArray"][0];
        EXPECT_EQ(first["startUnixTime"], kStart) << now;
        EXPECT_EQ(first["endUnixTime"], kEnd) << now;
        // A rule without a version gives an empty text; the field is not left out.
        EXPECT_EQ(first["requierVersion"], "") << now;
    }
    // One second later that winter is over and the next is first.
    EXPECT_EQ(Schedule(rules, kEnd + 1)["infoArray"][0]["startUnixTime"], kStart + 365 * kDay);
}

TEST(EventSchedule, RefusesRulesItCannotKeep) {
    // In turn: a list instead of an object, a day that some years lack, a month 13, a date without
    // leading zeros, no "to", an unknown key, and a name that is a number. None is skipped or
    // repaired; each one throws.
    for (const char* rules : {
             "[]",
             R"({"events": [{"eventName": "A", "from": "02-29", "to": "03-01"}]})",
             R"({"events": [{"eventName": "A", "from": "13-01", "to": "12-01"}]})",
             R"({"events": [{"eventName": "A", "from": "1-1", "to": "12-01"}]})",
             R"({"events": [{"eventName": "A", "from": "01-01"}]})",
             R"({"events": [{"eventName": "A", "from": "01-01", "to": "01-02", "start": "x"}]})",
             R"({"events": [{"eventName": 3, "from": "01-01", "to": "01-02"}]})",
         })
        EXPECT_THROW(ParseYearlyEvents(rules), DataError) << rules;
}
