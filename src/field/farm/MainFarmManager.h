#pragma once

#include <map>

#include "app/sound/SpeakerPaths.h"
#include "app/time/GameTime.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quarn::Field {

// The farm's own manager: the music of the season, changed as soon as the season turns, and the farm's guide page.
class MainFarmManager : public Engine::Component {
  public:
    static constexpr double SeasonCheckSec = 1.0;
    // The farm's tune of each season.
    static inline const std::map<GameTime::Season, const char*> SeasonBGMDict{
        {GameTime::Season::spring, SpeakerPaths::pathFarmSpringBGM},
        {GameTime::Season::summer, SpeakerPaths::pathFarmSummerBGM},
        {GameTime::Season::fall, SpeakerPaths::pathFarmFallBGM},
        {GameTime::Season::winter, SpeakerPaths::pathFarmWinterBGM},
    };

    GameTime::Season LastSeason() const { return lastSeason_; }

  protected:
    void Start() override;

  private:
    Engine::Routine SeasonWatch();

    GameTime::Season lastSeason_ = GameTime::Season::none;
};

}  // namespace Quarn::Field
