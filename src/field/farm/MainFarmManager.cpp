/*
 * Starts the farm's music and replays it when a repeating check finds that the season has changed.
 */
#include "field/farm/MainFarmManager.h"

#include "app/sound/ContextBGM.h"
#include "player/activity/PlayerActivityManager.h"

namespace Quarn::Field {

void MainFarmManager::Start() {
    ContextBGM::Play();
    // Recorded before the watch starts, so its first check does not restart the music in an
    // unchanged season.
    lastSeason_ = GameTime::GetDateInfoIfOld(1.0f).seaon;
    StartRoutine(SeasonWatch());
    if (auto* tutorials = PlayerActivityManager::Instance())
        tutorials->TryTutorial(PlayerActivityManager::Tutorial::farm, "farm");
}

Engine::Routine MainFarmManager::SeasonWatch() {
    for (;;) {
        co_await Engine::Seconds(SeasonCheckSec);
        const GameTime::Season season = GameTime::GetDateInfoIfOld(1.0f).seaon;
        if (season == lastSeason_) continue;
        ContextBGM::Play();
        lastSeason_ = season;
    }
}

}  // namespace Quarn::Field
