#pragma once

#include "platform/core/Component.h"

// Scales what beating one enemy gives: its experience and its number of drops. An enemy without it gives the plain
// rewards; summoned soldiers carry it at 0 so that a pack cannot be farmed.
class EnemyRewardCorrection : public Engine::Component {
  public:
    float EXPRate = 1.0f;
    float DropItemNumRate = 1.0f;
};
