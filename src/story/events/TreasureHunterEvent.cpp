/*
 * Adds up a score per local day in flags and reports the best day to the server.
 * UpdateUnlockCorrectNum drives it: it raises today's flag, GetHighScore then scans the flags of
 * all days, and SubmitScore sends the result.
 */
#include "story/events/TreasureHunterEvent.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/cipher/DeviceFiles.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "online/IPushAchieve.h"
#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "story/GameEvent.h"

namespace Quarn::GameEvent {

bool TreasureHunterEvent::OnEvent() {
    return ::GameEvent::IsOnEvent(Name);
}

std::string TreasureHunterEvent::DayKey(int year, int month, int day) {
    return fmt::format("{},{},{},{}", KeyPrefix, year, month, day);
}

std::string TreasureHunterEvent::TodayKey() {
    const Engine::LocalDateTime today = Engine::Clock::Local();
    return DayKey(today.year, today.month, today.day);
}

void TreasureHunterEvent::UpdateUnlockCorrectNum(int correctNum) {
    if (!OnEvent()) return;
    // Taken once, so that reading and writing hit the same day even across midnight.
    const std::string key = TodayKey();
    Flag::UpdateOrInsertValue(key, Flag::TryGetValue(key, 0) + correctNum);
    // Comes after the write so that today counts: with 7 today, 10 on an earlier day and 4 new
    // answers, 11 is stored and sent.
    SubmitScore(GetHighScore());
}

int TreasureHunterEvent::GetHighScore() {
    int best = 0;
    // A '_' in a LIKE pattern matches any one character; the prefix holds none.
    const std::string pattern = fmt::format("{}%", KeyPrefix);
    for (const auto& [name, value] : Flag::GetDictByLike(pattern)) best = std::max(best, value);
    return best;
}

int TreasureHunterEvent::GetTodayScore() {
    return OnEvent() ? Flag::TryGetValue(TodayKey(), 0) : 0;
}

std::string TreasureHunterEvent::ScoreMessage(int score) {
    return fmt::format("Thunter,{},{}", score, Utility::GetNickname().value_or(""));
}

void TreasureHunterEvent::SubmitScore(int score) {
    // Set before sending, so it tells what was last tried, not what arrived; a failure is passed
    // over in silence.
    LastSubmittedScore = score;
    Locator::GetPushAchieve().StartPushAchieve(
        ScoreMessage(score), [](const std::string&) {}, nullptr);
}

void TreasureHunterEvent::ShowUI() {
    Engine::Templates::Instantiate(UIPrefabPath);
}

}  // namespace Quarn::GameEvent
