#pragma once

#include <string>

// The temporary states of one enemy are components on its object. The battle calls their turn hooks and lets the
// correcting ones map the damage of each hit, in the order they were added.

class IEnemyEffect {
  public:
    virtual ~IEnemyEffect() = default;
    virtual void OnBattleStart() {}
    virtual void OnBattleEnd() {}
    virtual void OnPlayerTurnStart() {}
    virtual void OnPlayerTurnEnd() {}
    virtual void OnEnemyTurnStart() {}
    virtual void OnEnemyTurnEnd() {}
    virtual std::string GetText4UI() { return {}; }
};

// A player hit on this enemy.
class IEnemyDamageCorrection {
  public:
    virtual ~IEnemyDamageCorrection() = default;
    virtual int CalcEnemyDamage(int damage) = 0;
};

// An attack of this enemy on the player.
class IEnemyAttackCorrection {
  public:
    virtual ~IEnemyAttackCorrection() = default;
    virtual int CalcEnemyAttackDamage(int damage) = 0;
};
