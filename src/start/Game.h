#pragma once

#include "platform/app/App.h"

namespace Hollowmere {

// The game as the app and the driver start it: its scenes, its settings and how a frame is drawn.
Engine::Game MakeGame();

}  // namespace Hollowmere
