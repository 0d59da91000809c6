#pragma once

#include <string_view>

#include "platform/core/World.h"

namespace Engine {
class RenderTarget;
}

namespace Hollowmere {

inline constexpr std::string_view kTestScene = "TestScene";

// A first scene to look at: a few coloured shapes on the ground under a panel with a button.
void BuildTestScene(Engine::Scene& scene);
void DrawTestScene(Engine::RenderTarget& target);

}  // namespace Hollowmere
