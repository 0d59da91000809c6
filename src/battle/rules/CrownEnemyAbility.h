#pragma once

#include <string>

#include "app/random/MyRandom.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Quarn::Battle {

// The one special ability of a crowned enemy or a dungeon master, a component on the enemy's object. It names the
// enemy and changes the battle.
class AbstractCrownEnemyAbirity : public Engine::Component {
  public:
    virtual std::string GetAbirityNamePrefix() const = 0;
    virtual void OnStartBattle() {}
    virtual void OnEndBattle() {}
    // Waited for at every end of the player's turn.
    virtual Engine::Routine OnEndPlayerTurn() { co_return; }
};

// Heals a little at the start of each of its turns; the healing is the enemy behaviour's.
class CrownEnemyRegen final : public AbstractCrownEnemyAbirity {
  public:
    std::string GetAbirityNamePrefix() const override;
    void OnStartBattle() override;
};

// Acts twice a turn, and so stuns the player less with each blow.
class CrownEnemyTwiceAction final : public AbstractCrownEnemyAbirity {
  public:
    std::string GetAbirityNamePrefix() const override;
};

// Stands in fire that may burn the player after each of the player's turns. Its rolls come from a stream of its own,
// so that the player's hits draw the same whatever the fire did.
class CrownEnemyFire final : public AbstractCrownEnemyAbirity {
  public:
    static constexpr float TriggerRate = 0.66f;
    static constexpr const char* EffectPath = "Prefabs/Effect/FireZone";

    // The fire's strength: trunc(level x 1.3 x 1.35) in single precision.
    static int FireCoefficient(int enemyLevel);
    // (attack x 300) / strength, 0 at strength 0; the player's fire resistance comes after.
    static int FireBaseDamage(int enemyLevel, int enemyAttack);

    std::string GetAbirityNamePrefix() const override;
    void OnStartBattle() override;
    void OnEndBattle() override;
    Engine::Routine OnEndPlayerTurn() override;

    MyRandom& Stream() { return random_; }

  private:
    MyRandom random_;
    Engine::Handle<Engine::Object> fireEffect_;
};

}  // namespace Quarn::Battle
