#pragma once

#include "platform/core/World.h"

namespace Hollowmere {

// The scene every launch starts in: a cottage by the pines at dawn behind the title screen, and the start sequence.
void BuildStartScene(Engine::Scene& scene);

// The world map: the streets of the map around the player's figure, the seeded world that stands on them, the
// managers of the player and the HUD.
void BuildMainScene(Engine::Scene& scene);

}  // namespace Hollowmere
