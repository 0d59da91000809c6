#pragma once

#include <optional>

#include "dialogs/gauges/GaugeLevel.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Quarn::UI::Animation {

// The fill-amount gauge of the small widgets (stun, fullness, the enemy's HP): the same behaviour as the HUD's bars,
// as a component of its own that those widgets hold directly.
class ImageGaugeAnimator final : public Engine::Component {
  public:
    // Moves the gauge to `newTargetFill` in `fillDuration` seconds, or the gauge's duration. A fill below 0 or not a
    // number throws and leaves the gauge as it was.
    void StartFill(float newTargetFill, std::optional<float> fillDuration = std::nullopt);

    void SetTestMode(bool on) { testMode_ = on; }
    Engine::Ui::Image* GaugeImage() const { return gaugeImage_.Get(); }
    void SetGaugeImage(Engine::Ui::Image* image) { gaugeImage_ = Engine::Handle<Engine::Ui::Image>(image); }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    GaugeLevels& Levels() { return levels_; }
    float TargetFill() const { return targetFill_; }
    bool IsAnimating() const { return tween_.IsActive(); }

  protected:
    void Awake() override;

  private:
    Engine::Routine TestFills();

    bool testMode_ = false;
    Engine::Handle<Engine::Ui::Image> gaugeImage_;
    float duration_ = 1;
    GaugeLevels levels_;
    float targetFill_ = 0;
    Engine::Tween tween_;
};

}  // namespace Quarn::UI::Animation
