#pragma once

// The one holder of the player's status effects, as other code sees it.
class IPlayerEffectHook {
  public:
    virtual ~IPlayerEffectHook() = default;
    // TODO(player effects): reloading the passive-skill effects and the other holder operations.
};
