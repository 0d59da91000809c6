#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/TriggerListener.h"

namespace Quarn::Field::Trap {

// The fire a flame thrower breathes. It roars when it starts near the player, and burns the field player who walks
// into it for a fifth of their maximum HP against their trap resistance, once each time they enter, in a battle or
// a story event too.
class FireTrap : public Engine::Component, public Engine::ITriggerListener {
  public:
    static constexpr int TrapAttribute = 100;
    // The roar of the fire and the sound of a burn; the template sets them.
    std::string fireSound;
    std::string damageSound;

    void OnTriggerEnter(Engine::Collider& other) override;

  protected:
    void Start() override;
};

}  // namespace Quarn::Field::Trap
