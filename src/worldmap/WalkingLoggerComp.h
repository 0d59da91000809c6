#pragma once

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "player/timers/WalkingLog.h"

// The world map's walking logger: today's walked metres, kept in the walking database.
class WalkingLoggerComp : public Engine::Component {
  public:
    static WalkingLoggerComp* Instance() { return Engine::World::Get().FindObjectOfType<WalkingLoggerComp>(true); }
    // The metres of its current day.
    int Meter() const { return log_.Meter(); }
    // TODO(worldmap): reads today's row of the table walking, saves the player's metres every 60 s, starts a new
    // day, and rewards heart coins; until then it keeps what it was given.
    void SetMeter(int meter) { log_.UpdateMeter(meter); }

  private:
    Quarn::Models::WalkingLog log_{0};
};
