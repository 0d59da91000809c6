#pragma once

#include "app/sound/SpeakerPaths.h"

// The Christmas event. While the schedule runs it, the farm plays its theme under snow, artifact cubes turn up more
// often, and the fields dress their artifact cubes as presents.
class Xmas2019 {
  public:
    // Its name in the server's event schedule.
    static constexpr const char* Name = "Xmas2019";
    // Added to the artifact cube's spawn rate.
    static constexpr float ArtifactCubeRateCorrection = 0.1f;
    // The farm's music while it runs.
    static constexpr const char* ThemeBGMPath = SpeakerPaths::pathXmasBGM;
};
