#pragma once

#include "app/registry/Locator.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// The player's figure in a field scene.
class FieldPlayer : public Engine::Component {
  public:
    // TODO(fields): sets the walking speed from the base speed, the cold, the dungeon runner and the elixir.
    void UpdateSpeed() {}

  protected:
    void Awake() override { Locator::ProvideFieldPlayer(this); }
    // TODO(fields): tap walking, interaction and dungeon speed.
};

}  // namespace Quarn::Field
