#pragma once

#include "platform/core/Signal.h"

// What the player status tells the screens that show it. The status panel, the map screen and the inventory counter
// listen while they exist; with none listening, nothing is shown and nothing fails.
struct PlayerStatusSignals {
    // Every figure of the status panel.
    Engine::Signal<> allStatus;
    // The WP bar and text only (walking adds WP every second).
    Engine::Signal<> wp;
    Engine::Signal<> stun;
    // The map screen's money and rare-stone figures, with the new values.
    Engine::Signal<int> money;
    Engine::Signal<int> rareStone;
    // The badge of unspent skill points.
    Engine::Signal<> skillCount;
    Engine::Signal<> level;
    // Experience gained, and whether it went to the extra experience of the top level.
    Engine::Signal<int, bool> expGained;
    Engine::Signal<> inventoryCount;
};
