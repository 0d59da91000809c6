#pragma once

// What the player is busy with, for code that must not start something in the middle of it. Each answer is worked
// out anew on every read.
class PlayerActivityState {
  public:
    // A battle runs.
    static bool IsBattle();
    // The player has no HP left.
    static bool IsNoHP();
    // Got items wait to be presented, or one is offered in the item window.
    static bool IsGettingItem();
    // The item window is open in pick mode.
    static bool IsViewingGotItem();
    // The item window is open, in any mode.
    static bool IsViewingItem();
    // A mini event runs.
    static bool IsMiniEvent();
};
