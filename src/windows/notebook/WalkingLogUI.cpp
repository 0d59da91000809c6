/*
 * Shows seven days of walked metres and kilocalories as one block of text. Opening the page
 * returns to the current week, and the buttons shift index_ by a week; each of these ends in
 * Query, which works out the date range, reads its rows and hands them to WeekText. Date texts
 * from WalkingLoggerComp::DateText serve both as query bounds and as lookup keys.
 */
#include "windows/notebook/WalkingLogUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "app/db/DBHelper.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "worldmap/WalkingLoggerComp.h"

using Quarn::Models::Date;

namespace {

// Query steps between pages with its own literal 7, which must equal this or neighbouring weeks
// would overlap or leave gaps.
constexpr int kDaysShown = 7;

void PageSound() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::pageSE, 0.4f);
}

}  // namespace

// Goes through a day count, so month ends and leap years come out right: 1 March 2024 minus one
// day is 29 February. The year and month passed in must be valid.
Date WalkingLogUI::AddDays(const Date& date, int days) {
    using namespace std::chrono;
    const sys_days day = year_month_day{year{date.Year()}, month{static_cast<unsigned>(date.Month())},
                                        std::chrono::day{static_cast<unsigned>(date.Day())}};
    const year_month_day moved{day + std::chrono::days{days}};
    return Date(static_cast<int>(moved.year()), static_cast<int>(static_cast<unsigned>(moved.month())),
                static_cast<int>(static_cast<unsigned>(moved.day())));
}

std::string WalkingLogUI::WeekText(const Date& last, const std::map<std::string, int>& metresByDate, float weight,
                                   const std::string& totalLabel) {
    std::string text;
    long long total = 0;
    for (int back = 0; back < kDaysShown; ++back) {
        const std::string day = WalkingLoggerComp::DateText(AddDays(last, -back));
        auto it = metresByDate.find(day);
        // A day with no entry under its exact date text still gets a line, with 0 metres.
        const int metres = it != metresByDate.end() ? it->second : 0;
        if (it != metresByDate.end()) total += metres;
        text += fmt::format("{} {} [m] {} [kcal]\n", day, metres,
                            Utility::CalcWalkingKiloCalory(static_cast<float>(metres), weight));
    }
    // The total's kilocalories are calculated from the summed metres, not by adding up the daily
    // figures.
    text += fmt::format("\n{}\n{} [m] {} [kcal]", totalLabel, total,
                        Utility::CalcWalkingKiloCalory(static_cast<float>(total), weight));
    return text;
}

void WalkingLogUI::OnEnable() {
    index_ = 0;
    Query();
}

void WalkingLogUI::Query() {
    const Date last = AddDays(Date::Today(), 7 * index_);
    // Both ends are included, hence 6 days back and not 7. If today is the 20th, index 0 covers
    // the 14th to the 20th and index -1 the 7th to the 13th.
    const Date first = AddDays(last, -(kDaysShown - 1));
    std::map<std::string, int> metres;
    if (DBHelper::HasTable(DBHelper::WalkingDBPath(), "walking")) {
        const auto rows = DBHelper::Read(
            DBHelper::WalkingDBPath(), "select date, meter from walking where date between ? and ? order by date desc",
            {WalkingLoggerComp::DateText(first), WalkingLoggerComp::DateText(last)}, 2);
        // If a date occurs twice, emplace keeps the first row and ignores the later one.
        for (const auto& row : rows) metres.emplace(row[0], std::atoi(row[1].c_str()));
    }
    PlayerManager* player = PlayerManager::Instance();
    const float weight = player ? player->Weight() : static_cast<float>(PlayerManager::kDefaultWeight);
    Engine::Object* label = Owner().FindDeep("WalkingLogText");
    if (auto* l = label ? label->GetComponent<Engine::Ui::Label>() : nullptr)
        l->SetText(WeekText(last, metres, weight, Utility::Translate("Walk/total_distance_in_the_period", true)));
}

void WalkingLogUI::NextButton() {
    PageSound();
    // Capped at 0, so no future week can be reached. At the cap the sound still plays and the week
    // is read again.
    index_ = std::min(index_ + 1, 0);
    Query();
}

void WalkingLogUI::BackButton() {
    PageSound();
    --index_;
    Query();
}
