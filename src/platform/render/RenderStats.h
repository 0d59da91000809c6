#pragma once

namespace Engine {

// What the last frame cost: read by the benchmark and the driver's statistics.
struct RenderStats {
    int drawCalls = 0;
    int objectsDrawn = 0;
    int objectsCulled = 0;
};

}  // namespace Engine
