#pragma once

#include <string>

#include "platform/core/Component.h"

class BattleTurn;

namespace Quarn::Dev {

// The developer's read-out of a battle's turn: whose turn it is and in which phase, on the label of its own object,
// each frame. It is a developer's tool only and takes itself away anywhere else.
class TurnDebugText final : public Engine::Component {
  public:
    // Empty without a turn.
    static std::string Text(const BattleTurn* turn);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace Quarn::Dev
