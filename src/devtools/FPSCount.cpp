/*
 * Averages the frame rate until a countdown runs out, then writes it to the label on the same
 * object and starts again.
 */
#include "devtools/FPSCount.h"

#include <fmt/format.h>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace Quarn::Dev {

bool FPSCount::Tick(float deltaSeconds, float timeScale) {
    // A frame of no time adds no rate.
    if (deltaSeconds <= 0.0f) return false;
    timer -= deltaSeconds;
    // Sums each frame's own rate: at scale 1, frames of 0.1 and 0.3 seconds add 10 and 3.33, a
    // mean of 6.67.
    accmulated += timeScale / deltaSeconds;
    ++frameCount;
    if (timer > 0.0f) return false;
    fps = accmulated / static_cast<float>(frameCount);
    fpsMsg = fmt::format("FPS: {:.2f}", fps);
    timer = redrawFreq;
    accmulated = 0.0f;
    frameCount = 0;
    return true;
}

void FPSCount::Update() {
    if (!Tick(Engine::Clock::DeltaTime(), 1.0f)) return;
    if (auto* label = Owner().GetComponent<Engine::Ui::Label>()) label->SetText(fpsMsg);
}

}  // namespace Quarn::Dev
