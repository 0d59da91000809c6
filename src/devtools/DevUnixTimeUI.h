#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quarn::Dev {

// The Unix time of the game's clock in whole seconds, renewed every second while the screen is up: what every
// expiry and cool time of the game is measured against.
class DevUnixTimeUI final : public Engine::Component {
  public:
    static constexpr std::string_view kTemplatePath = "Prefabs/UI/DevUnixTimeUI";

    static void RegisterTemplate();

  protected:
    void OnEnable() override;

  private:
    Engine::Routine ShowTime();
};

}  // namespace Quarn::Dev
