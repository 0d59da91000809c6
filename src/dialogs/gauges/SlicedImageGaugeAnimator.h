#pragma once

#include "dialogs/gauges/AbstractImageGaugeAnimator.h"

namespace Quarn::UI::Animation {

// A gauge that shows its share by the width of a sliced bar, so that its rounded ends keep their shape: the player's
// HP and WP. The width the bar has at the first request is the width of a full gauge from then on; a fill above 1
// grows it beyond that.
class SlicedImageGaugeAnimator final : public AbstractImageGaugeAnimator {
  public:
    void StartFill(float newTargetFill, std::optional<float> fillDuration = std::nullopt) override;
    float MaxWidth() const { return maxWidth_; }

  private:
    bool prepared_ = false;
    float maxWidth_ = 0;
    float height_ = 0;
};

}  // namespace Quarn::UI::Animation
