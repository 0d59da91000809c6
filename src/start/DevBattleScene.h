#pragma once

#include "platform/core/World.h"

namespace Hollowmere {

// The battle test: a meadow with the player's figure, the managers and the HUD of the world map, and one test battle
// against a wolf.
void BuildDevBattleScene(Engine::Scene& scene);

}  // namespace Hollowmere
