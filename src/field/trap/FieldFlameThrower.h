#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quarn::Field::Trap {

// A flame thrower: once a second it looks for the field player, and when its period has passed since its last fire
// and the player is within 20 units it breathes a fire that burns out after a few seconds.
class FieldFlameThrower : public Engine::Component {
  public:
    static constexpr const char* FlameRes = "Prefabs/Field/Trap/FireTrap";
    static constexpr double kCheckWait = 1.0;

    int triggerPeriod = 10;
    float fireLietime = 4.0f;
    // Unix seconds of the last fire; 0, so the first may come at once.
    std::int64_t lastThrowTime = 0;

    // One look: true when a fire was made.
    bool Check();

  protected:
    void Start() override;

  private:
    Engine::Routine CheckLoop();
};

}  // namespace Quarn::Field::Trap
