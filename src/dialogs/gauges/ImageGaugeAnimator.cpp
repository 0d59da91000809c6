/*
 * Turns a requested share into a colour and a tween of the image's fill, each request replacing
 * the tween before it.
 */
#include "dialogs/gauges/ImageGaugeAnimator.h"

#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"

namespace Quarn::UI::Animation {

namespace {
constexpr float kTestPeriodSeconds = 3;
}

void ImageGaugeAnimator::Awake() {
    // An image set beforehand is kept; the component's own object is searched only when there is
    // none.
    if (!gaugeImage_) SetGaugeImage(GetComponent<Engine::Ui::Image>());
    if (testMode_) StartRoutine(TestFills());
}

void ImageGaugeAnimator::StartFill(float newTargetFill, std::optional<float> fillDuration) {
    // Stopped first, so that the old tween and the new one never drive the same fill.
    tween_.Kill();
    targetFill_ = newTargetFill;
    glm::vec4 color = GaugeLevelColor(levels_, newTargetFill);
    Engine::Ui::Image* image = GaugeImage();
    if (!image) return;
    image->SetColor(color);
    tween_ = AnimateFillAmount(Owner(), *image, newTargetFill, fillDuration.value_or(duration_));
}

Engine::Routine ImageGaugeAnimator::TestFills() {
    for (;;) {
        StartFill(Engine::Random::Global().Value());
        co_await Engine::Seconds(kTestPeriodSeconds);
    }
}

}  // namespace Quarn::UI::Animation
