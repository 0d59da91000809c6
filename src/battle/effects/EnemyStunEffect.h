#pragma once

#include "battle/effects/EnemyEffectInterfaces.h"
#include "platform/core/Component.h"

// The enemy's stun gauge ran out: it loses its next move.
class EnemyStunEffect : public Engine::Component, public IEnemyEffect {
  public:
    // TODO(battle): the degree's level, the sound, the text and the end after its turn.
    void Init(int degree, bool playSound) {
        degree_ = degree;
        playSound_ = playSound;
    }
    int Degree() const { return degree_; }

  private:
    int degree_ = 0;
    bool playSound_ = false;
};
