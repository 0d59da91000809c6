#pragma once

#include "platform/core/World.h"

namespace Hollowmere {

// The scene every launch starts in: a cottage by the pines at dawn behind the title screen, and the start sequence.
void BuildStartScene(Engine::Scene& scene);

// The world map as it stands until the map comes: sky, light and open land.
// TODO(world map): the map, the avatar and what stands on it.
void BuildMainScene(Engine::Scene& scene);

}  // namespace Hollowmere
