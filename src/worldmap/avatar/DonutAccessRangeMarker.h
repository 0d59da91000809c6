#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// The flat ring around the avatar that shows how far the player reaches: its radius is the player's whole access
// range, looked at again every 5 s, so that a change of the range shows soon. A battle hides it.
class DonutAccessRangeMarker : public Engine::Component {
  public:
    static constexpr std::string_view kModelPath = "Models/map_ring_access";
    static constexpr double kRefreshSec = 5.0;

    void SetVisible(bool b);
    // Scales the ring to the player's access range now.
    void Refresh();

  protected:
    void Start() override;

  private:
    Engine::Routine RefreshLoop();
};
