/*
 * Runs a gauge's fill requests: each one stops the old tween, stores the target, recolours the
 * image and starts a new tween.
 */
#include "dialogs/gauges/AbstractImageGaugeAnimator.h"

#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"

namespace Quarn::UI::Animation {

namespace {
constexpr float kTestPeriodSeconds = 3;
}

void AbstractImageGaugeAnimator::Awake() {
    // An image set beforehand is kept; otherwise the one on this object is used.
    if (!gaugeImage_) SetGaugeImage(GetComponent<Engine::Ui::Image>());
    if (testMode_) StartRoutine(TestFills());
}

void AbstractImageGaugeAnimator::StartFill(float newTargetFill, std::optional<float> fillDuration) {
    // Runs even without an image, so TargetFill still follows the request.
    Prepare(newTargetFill);
    if (Engine::Ui::Image* image = GaugeImage())
        tween_ = AnimateFillAmount(Owner(), *image, newTargetFill, DurationOr(fillDuration));
}

void AbstractImageGaugeAnimator::Prepare(float newTargetFill) {
    tween_.Kill();
    targetFill_ = newTargetFill;
    glm::vec4 color = GaugeLevelColor(levels_, newTargetFill);
    if (Engine::Ui::Image* image = GaugeImage()) image->SetColor(color);
}

Engine::Routine AbstractImageGaugeAnimator::TestFills() {
    for (;;) {
        // StartFill is virtual, so test mode also drives an overriding gauge.
        StartFill(Engine::Random::Global().Value());
        co_await Engine::Seconds(kTestPeriodSeconds);
    }
}

}  // namespace Quarn::UI::Animation
