#pragma once

#include "app/sound/SpeakerPaths.h"

// The Christmas event of the farm.
class Xmas2019 {
  public:
    // Its name in the server's event schedule.
    static constexpr const char* EventName = "Xmas2019";
    // The farm's music while it runs.
    static constexpr const char* ThemeBGMPath = SpeakerPaths::pathXmasBGM;
    // TODO(story): the event's decorations and rewards.
};
