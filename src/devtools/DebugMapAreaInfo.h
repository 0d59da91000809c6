#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quarn::WorldMap::Areas {
class MapArea;
}

namespace Quarn::Dev {

// The developer's read-out of the land under the device: the type and number of the map area at the device position,
// with the player's overwrites applied, on the label of its own object. It follows the position once a second while
// enabled.
class DebugMapAreaInfo final : public Engine::Component {
  public:
    static constexpr float kRefreshSec = 1.0f;

    static std::string Text(const WorldMap::Areas::MapArea& area);
    // Shows the area at the device position now; nothing without a position.
    void Refresh();

  protected:
    void OnEnable() override;

  private:
    Engine::Routine Loop();
};

}  // namespace Quarn::Dev
