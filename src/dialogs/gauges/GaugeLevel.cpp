/*
 * Picks a gauge's colour from its fill and moves the fill along a circular curve.
 */
#include "dialogs/gauges/GaugeLevel.h"

#include <cmath>
#include <stdexcept>

#include "platform/text/TextFormat.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Quarn::UI::Animation {

glm::vec4 GaugeLevelColor(const GaugeLevels& levels, float fill) {
    // With the default levels, 0.5 misses 0.7 but reaches 0.3 and gives yellow, while exactly 0.7
    // is green. NaN fails each comparison and ends in the throw.
    for (std::size_t i = 0; i < levels.thresholds.size() && i < levels.colors.size(); ++i)
        if (levels.thresholds[i] <= fill) return levels.colors[i];
    throw std::runtime_error(
        Engine::FormatText("ゲージレベルまたはゲージのfillAmount値が異常です, fillAcount={0}", fill));
}

float OutCirc(float t) {
    float u = t - 1;
    // Halfway, u is -0.5 and the result is about 0.87.
    return std::sqrt(std::max(0.0f, 1 - u * u));
}

Engine::Tween AnimateFillAmount(Engine::Object& owner, Engine::Ui::Image& image, float to, float duration) {
    float from = image.FillAmount();
    Engine::Handle<Engine::Ui::Image> target(image);
    // The tween runs linearly because OutCirc already bends the motion.
    return Engine::Tweens::Float(&owner, 0, 1, duration,
                                 [target, from, to](float t) {
                                     if (target) target->SetFillAmount(from + (to - from) * OutCirc(t));
                                 })
        .SetEase(Engine::Ease::Linear);
}

}  // namespace Quarn::UI::Animation
