#pragma once

#include <string_view>

#include "platform/core/World.h"

namespace Hollowmere {

inline constexpr std::string_view kTestScene = "TestScene";

// The forest camp: the knight, a slime, a chest to open, pines and a cottage on a lit meadow, seen through the
// orbit camera, under the camp window.
void BuildTestScene(Engine::Scene& scene);

}  // namespace Hollowmere
