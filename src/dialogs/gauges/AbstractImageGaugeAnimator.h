#pragma once

#include <optional>

#include "dialogs/gauges/GaugeLevel.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Quarn::UI::Animation {

// A bar of the HUD: an image whose visible share moves to each requested fill and whose colour follows the level,
// green when full enough, yellow in the middle, red when low. This one moves the image's fill amount; kinds that
// show the share another way override StartFill. One animation at a time: a new request stops the running one where
// it is and moves on from there.
class AbstractImageGaugeAnimator : public Engine::Component {
  public:
    // Moves the gauge to `newTargetFill` (0 to 1) in `fillDuration` seconds, or the gauge's duration. A fill below 0
    // or not a number throws and leaves the gauge as it was.
    virtual void StartFill(float newTargetFill, std::optional<float> fillDuration = std::nullopt);

    // A gauge in test mode shows a random fill at once and every 3 s: a switch of its template.
    void SetTestMode(bool on) { testMode_ = on; }
    Engine::Ui::Image* GaugeImage() const { return gaugeImage_.Get(); }
    void SetGaugeImage(Engine::Ui::Image* image) { gaugeImage_ = Engine::Handle<Engine::Ui::Image>(image); }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    GaugeLevels& Levels() { return levels_; }
    float TargetFill() const { return targetFill_; }
    bool IsAnimating() const { return tween_.IsActive(); }

  protected:
    AbstractImageGaugeAnimator() = default;
    void Awake() override;
    // Steps 1 to 3 of every request: stop the running animation, keep the target, colour by level.
    void Prepare(float newTargetFill);
    float DurationOr(std::optional<float> fillDuration) const { return fillDuration.value_or(duration_); }

    Engine::Tween tween_;

  private:
    Engine::Routine TestFills();

    bool testMode_ = false;
    Engine::Handle<Engine::Ui::Image> gaugeImage_;
    float duration_ = 1;
    GaugeLevels levels_;
    float targetFill_ = 0;
};

}  // namespace Quarn::UI::Animation
