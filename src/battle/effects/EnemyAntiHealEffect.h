#pragma once

#include "platform/core/Component.h"

// A curse on an enemy that keeps it from healing for a few turns.
class EnemyAntiHealEffect : public Engine::Component {
  public:
    // TODO(battle): the degree's level, the turns, the sound and the end with the battle; until then it keeps what
    // it was given.
    void Init(int degree, bool playSound) {
        degree_ = degree;
        playSound_ = playSound;
    }
    int Degree() const { return degree_; }
    bool PlaySound() const { return playSound_; }

  private:
    int degree_ = 0;
    bool playSound_ = false;
};
