#pragma once

namespace Quarn::Field {

// The talk of the forest's watcher: its story event starts with a mood chosen by the player's virtue.
class SacredWatcher {
  public:
    // The scenario of the watcher's quick event.
    static constexpr int ScenarioID = 1100001;

    // Angry with a player whose virtue is bad (-3000 or lower).
    static bool IsAngryWith(int virture);
    // Starts the watcher's event for a player of that virtue; gives its mood. The script that goes with the event is
    // SacredWatcherEvent, beside the other mini-event scripts.
    static bool StartEvent(int virture);
};

}  // namespace Quarn::Field
