#pragma once

#include <cstdint>
#include <string>

#include "battle/effects/EnemyEffectInterfaces.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// A smoke screen around a field enemy: while it lasts the enemy cannot see the player. It counts clock time.
class EnemySmokeEffect : public Engine::Component, public IEnemyEffect {
  public:
    void Init(std::int64_t endTime);
    std::int64_t EndTime() const { return endTime_; }
    // Ends the effect once its time is up.
    void PeriodicCheck();
    std::string GetText4UI() override { return "smoked"; }

  private:
    Engine::Routine Repeat();
    void SetSmoked(bool smoked);

    std::int64_t endTime_ = 0;
};
