/*
 * Turns the yearly rules text into checked events, then lays them out as ranges of Unix seconds
 * around a given moment. ParseYearlyEvents rejects the whole text at the first bad entry, so
 * ScheduleJson relies on valid months and days and checks nothing itself. No state is kept between
 * calls, and the calendar is worked out in plain integers, without a time zone.
 */
#include "server/EventSchedule.h"

#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "server/ServerData.h"

namespace Server {
namespace {

// Days from 1970-01-01 to the date (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // The year is counted from March, which puts a leap day at its very end. 1970-01-01 becomes y
    // 1969, era 4, yoe 369, doy 306 and doe 135080, and the last line then gives 0.
    y -= m <= 2;
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t YearOf(std::int64_t unixTime) {
    // Integer division cuts toward zero, so times before 1970 are shifted first: -1 gives day -1,
    // not day 0.
    std::int64_t days = unixTime >= 0 ? unixTime / 86400 : (unixTime - 86399) / 86400;
    // Only a first guess, which the two loops correct in either direction. Day -1 guesses 1970 and
    // is stepped back to 1969.
    std::int64_t year = 1970 + days / 366;
    while (DaysFromCivil(year + 1, 1, 1) <= days) ++year;
    while (DaysFromCivil(year, 1, 1) > days) --year;
    return year;
}

void ParseMonthDay(const std::string& text, const std::string& where, int& month, int& day) {
    // Days of a common year: a day that leap years alone have would skip three years in four.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The length is tested first, so the indexing after it stays within the text.
    bool shaped = text.size() == 5 && text[2] == '-' && std::isdigit(static_cast<unsigned char>(text[0])) &&
                  std::isdigit(static_cast<unsigned char>(text[1])) &&
                  std::isdigit(static_cast<unsigned char>(text[3])) &&
                  std::isdigit(static_cast<unsigned char>(text[4]));
    if (shaped) {
        month = (text[0] - '0') * 10 + (text[1] - '0');
        day = (text[3] - '0') * 10 + (text[4] - '0');
        // The month is checked before it indexes kDays. "02-29" fails here, as 29 is more than 28,
        // and falls through to the throw.
        if (month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1]) return;
    }
    throw DataError(fmt::format("{}: '{}' is no day of every year (MM-DD)", where, text));
}

}  // namespace

std::vector<YearlyEvent> ParseYearlyEvents(std::string_view text) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(fmt::format("not JSON: {}", e.what()));
    }
    if (!root.is_object() || root.size() != 1 || !root.contains("events") || !root["events"].is_array())
        throw DataError("needs exactly one key, \"events\", holding a list");
    std::vector<YearlyEvent> events;
    for (std::size_t i = 0; i < root["events"].size(); ++i) {
        const auto& entry = root["events"][i];
        std::string where = fmt::format("event {}", i + 1);
        if (!entry.is_object()) throw DataError(where + ": is no object");
        // Types are checked here because get<std::string> below would throw a JSON exception
        // instead of a DataError.
        for (auto& [key, value] : entry.items()) {
            if (key != "eventName" && key != "from" && key != "to" && key != "requierVersion")
                throw DataError(fmt::format("{}: unknown key \"{}\"", where, key));
            if (!value.is_string()) throw DataError(fmt::format("{}: \"{}\" is no text", where, key));
        }
        for (const char* key : {"eventName", "from", "to"})
            if (!entry.contains(key)) throw DataError(fmt::format("{}: \"{}\" is missing", where, key));
        YearlyEvent event;
        event.eventName = entry["eventName"].get<std::string>();
        where += " (" + event.eventName + ")";
        ParseMonthDay(entry["from"].get<std::string>(), where, event.fromMonth, event.fromDay);
        ParseMonthDay(entry["to"].get<std::string>(), where, event.toMonth, event.toDay);
        event.requierVersion = entry.value("requierVersion", "");
        events.push_back(std::move(event));
    }
    return events;
}

std::string ScheduleJson(const std::vector<YearlyEvent>& events, std::int64_t unixTime) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::int64_t year = YearOf(unixTime);
    for (const YearlyEvent& event : events) {
        // Compares the dates as MMDD numbers: 12-28 to 01-03 is 103 < 1228, so it ends in the next
        // year. Equal dates make a one-day event.
        bool overNewYear = event.toMonth * 100 + event.toDay < event.fromMonth * 100 + event.fromDay;
        // Starting a year early keeps an event that is still running: on 2 January 2020, 12-28 to
        // 01-03 is found with y = 2019.
        for (std::int64_t y = year - 1; y <= year + 1; ++y) {
            std::int64_t start = DaysFromCivil(y, event.fromMonth, event.fromDay) * 86400;
            std::int64_t end = DaysFromCivil(y + (overNewYear ? 1 : 0), event.toMonth, event.toDay) * 86400 + 86399;
            if (end < unixTime) continue;
            nlohmann::ordered_json info;
            info["eventName"] = event.eventName;
            info["startUnixTime"] = start;
            info["endUnixTime"] = end;
            info["requierVersion"] = event.requierVersion;
            list.push_back(std::move(info));
        }
    }
    nlohmann::ordered_json root;
    root["infoArray"] = std::move(list);
    return root.dump();
}

}  // namespace Server
