#pragma once

#include "platform/core/Enum.h"

// The turn of a battle: whose it is and where in it the battle stands.
class BattleTurn {
  public:
    // think: the player chooses; action: the chosen move runs; end: the turn passes to the other side.
    ENGINE_NESTED_ENUM(Phase, int, none = 0, start = 1, think = 2, action = 3, end = 4)
    // TODO(battle): the turn entity, the phase handlers and the revive check at 0 HP.
};
