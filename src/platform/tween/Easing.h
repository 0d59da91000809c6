#pragma once

#include "platform/core/Enum.h"

namespace Engine {

// The curves animations follow. "In" starts slowly, "Out" ends slowly, "InOut" does both.
ENGINE_ENUM(Ease, int, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic,
            OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

// The eased share of the way at share `t` of the time. Every curve gives 0 at 0 and 1 at 1; Back and Elastic
// overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace Engine
