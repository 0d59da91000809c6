#pragma once

// What the player is busy with, for code that must not start something in the middle of it.
class PlayerActivityState {
  public:
    // TODO(battle): true while a battle runs; there are no battles yet.
    static bool IsBattle() { return false; }
};
