#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Server {

// One seasonal event that comes back every year: from a month and day to a month and day, both whole days in UTC.
// An event whose last day comes before its first in the calendar runs over the new year.
struct YearlyEvent {
    std::string eventName;
    int fromMonth = 1;
    int fromDay = 1;
    int toMonth = 1;
    int toDay = 1;
    std::string requierVersion;
};

// The rules file: {"events": [{"eventName": "Xmas2019", "from": "12-18", "to": "12-26", "requierVersion": ""}]}.
// Throws DataError naming the entry and what is wrong: unknown keys, a missing one, a day that not every year has.
std::vector<YearlyEvent> ParseYearlyEvents(std::string_view text);

// The schedule the game reads: {"infoArray": [{"eventName", "startUnixTime", "endUnixTime", "requierVersion"}]},
// with the time of each event's last day inclusive (23:59:59). It lists every occurrence of the year before, the year
// and the year after unixTime that has not ended yet, event by event in the rules' order, earlier years first.
std::string ScheduleJson(const std::vector<YearlyEvent>& events, std::int64_t unixTime);

}  // namespace Server
