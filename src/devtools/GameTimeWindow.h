#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quarn::Dev {

// A developer's clock: the game date and time with the time of day, renewed every second, and buttons that move the
// game clock. It is there only where the game runs as in its editor (the setting "developer").
class GameTimeWindow final : public Engine::Component {
  public:
    static constexpr std::string_view kTemplatePath = "Prefabs/UI/GameTimeWindow";
    static constexpr std::int64_t kStepSec = 360;
    // The ten-day button moves a whole month of 30 game days, as it always has.
    static constexpr int kTenDayButtonDays = 30;

    static void RegisterTemplate();
    // The label's text: the game clock and the name of the time of day.
    static std::string ClockText();

    void OnForwardButton();
    void OnBackButton();
    void OneDayButton();
    void TenDayButton();
    void OnCloseButton();

  protected:
    void Start() override;

  private:
    Engine::Routine ShowClock();
};

}  // namespace Quarn::Dev
