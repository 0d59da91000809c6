/*
 * Turns a share into a bar width and tweens the bar from its present width to that one, keeping
 * the height.
 */
#include "dialogs/gauges/SlicedImageGaugeAnimator.h"

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace Quarn::UI::Animation {

void SlicedImageGaugeAnimator::StartFill(float newTargetFill, std::optional<float> fillDuration) {
    Engine::Ui::Image* image = GaugeImage();
    Engine::Ui::Widget* rect = image ? &Engine::Ui::Widget::Of(image->Owner()) : nullptr;
    // Measured only once, because the tween below changes the width that a later reading would
    // take for full.
    if (rect && !prepared_) {
        maxWidth_ = rect->Size().x;
        height_ = rect->Size().y;
        prepared_ = true;
    }
    tween_.Kill();
    float from = rect ? rect->Size().x : 0;
    Prepare(newTargetFill);
    if (!rect) return;
    Engine::Handle<Engine::Ui::Widget> target(rect);
    float to = maxWidth_ * newTargetFill;
    float height = height_;
    tween_ = Engine::Tweens::Float(&Owner(), 0, 1, DurationOr(fillDuration), [target, from, to, height](float t) {
                 // With a full width of 200, going from 200 to a share of 0.25 ends at 50; when
                 // OutCirc gives 0.5 the width is 125.
                 if (target) target->SetSize({from + (to - from) * OutCirc(t), height});
             }).SetEase(Engine::Ease::Linear);
}

}  // namespace Quarn::UI::Animation
