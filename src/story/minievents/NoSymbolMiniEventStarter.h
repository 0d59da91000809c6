#pragma once

#include <cstdint>
#include <functional>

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
    // Plays the stored event `eventID` through `start`, which gives its chart: the record goes when the chart ends,
    // or at once when nothing plays it (no chart, or `start` throws, which is passed on).
    static Engine::Object* Play(std::int64_t eventID, const std::function<Engine::Object*()>& start);
};

}  // namespace MiniEvent
