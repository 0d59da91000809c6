#pragma once

#include "story/minievents/MiniEventManager.h"

namespace Engine {
class Object;
}

namespace MiniEvent {

// Starts an event that no symbol stands for (the raid soldier's talk): its record is seeded with the clock, never
// expires, and goes when the event ends.
class NoSymbolMiniEventStarter {
  public:
    // The event's chart, or nothing when the scenario has none.
    static Engine::Object* Start(MiniEventManager::Scenario scenario);
};

}  // namespace MiniEvent
