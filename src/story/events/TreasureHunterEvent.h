#pragma once

#include <string>
#include <string_view>

namespace Quarn::GameEvent {

// The treasure hunters' contest: while it runs, every lock picked adds its right answers to the day's score, and the
// best day so far goes to the server after each unlock. Each local calendar day has a flag of its own, kept after the
// contest.
class TreasureHunterEvent {
  public:
    static constexpr std::string_view Name = "TreasureHunterContest2019";
    static constexpr std::string_view KeyPrefix = "Event,TreasureHunterContest2019";
    static constexpr std::string_view UIPrefabPath = "Prefabs/UI/EventScoreCanvas";
    // -1 until a score has been sent in this run.
    static inline int LastSubmittedScore = -1;

    static bool OnEvent();
    // "Event,TreasureHunterContest2019,2019,6,3": the flag of a local day, without leading zeros.
    static std::string DayKey(int year, int month, int day);
    static std::string TodayKey();

    static void UpdateUnlockCorrectNum(int correctNum);
    // The best day's score, 0 without any.
    static int GetHighScore();
    // 0 while the contest is off.
    static int GetTodayScore();
    static void SubmitScore(int score);
    // "Thunter,<score>,<nickname>".
    static std::string ScoreMessage(int score);
    static void ShowUI();
};

}  // namespace Quarn::GameEvent
