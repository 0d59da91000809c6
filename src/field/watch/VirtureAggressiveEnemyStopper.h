#pragma once

#include "field/FieldInterfaces.h"
#include "field/objects/FieldSceneHelpers.h"
#include "platform/core/Routine.h"

namespace Quarn::Field {

// Holds the enemy it sits on while the player's virtue is not bad. Every 10 s it looks again; once the virtue has
// fallen to bad it removes itself, and the enemy hunts from then on, until the scene loads again.
class VirtureAggressiveEnemyStopper : public AbstractConditinalFlag, public IAggresiveEnemyStopper {
  public:
    static constexpr double CheckInterval = 10.0;

    bool IsActive() const override { return AbstractConditinalFlag::IsActive(); }
    // The player is not bad.
    bool IsMeetCondition() override;
    static bool IsBadPlayer(int playerVurture);
    // One look: false when the stopper went.
    bool CheckOnce();

  protected:
    void Start() override;

  private:
    Engine::Routine CheckLoop();
};

}  // namespace Quarn::Field
