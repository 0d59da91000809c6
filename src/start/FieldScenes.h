#pragma once

#include <string>

#include "platform/core/World.h"

namespace Hollowmere {

// Builds a field scene from its description in content/scenes, with the field's player, camera, managers and
// interface around it.
void BuildFieldScene(const std::string& name);
// The house: for now its two ways out, to the farm and back to the world map.
void BuildHouseScene(Engine::Scene& scene);
// Every field scene described in the content, and the house.
void RegisterFieldScenes();

}  // namespace Hollowmere
