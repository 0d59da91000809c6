#pragma once

#include <string_view>

#include "platform/core/World.h"

namespace Hollowmere {

inline constexpr std::string_view kTestScene = "TestScene";

// A first scene to look at: a cottage, fir trees and stones on a meadow, seen from above, under a window with a
// bell to ring.
void BuildTestScene(Engine::Scene& scene);

}  // namespace Hollowmere
