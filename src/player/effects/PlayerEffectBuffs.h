#pragma once

#include <cstdint>
#include <map>

#include "app/config/AttributeValues.h"
#include "app/config/G.h"

class EnemyMapObject;
namespace Engine {
class Scene;
}

// Small interfaces that let other systems fold every effect changing one quantity without knowing the effect
// classes. A consumer takes all components of the interface from the holder's scene object and folds them in the
// order they were added.
namespace Quarn::PlayerEffect {

using AttributeMap = AttributeValues;

// The damage of the player's attack.
class IDealDamageBuff {
  public:
    virtual ~IDealDamageBuff() = default;
    virtual int Calc(EnemyMapObject* enemyMapObject, int baseDMG) = 0;
};

// Damage the player takes in battle, before attribute resistance, for damage of 0 or more.
class ITakeDamageBuff {
  public:
    virtual ~ITakeDamageBuff() = default;
    virtual int Calc(int damage, const AttributeMap& eAtkAttribute) = 0;
};

// A heal of the player's HP; applied in ascending priority.
class ITakeHealBuff {
  public:
    virtual ~ITakeHealBuff() = default;
    virtual int Calc(int healAmount) = 0;
    virtual int Priority() const = 0;
};

// The player's reach on the map.
class IAccessRangeBuff {
  public:
    virtual ~IAccessRangeBuff() = default;
    virtual float CalcAccessRange(float baseRange) = 0;
};

// Summed into the bonus of maximum HP, and of maximum WP.
class IMaxHPBuff {
  public:
    virtual ~IMaxHPBuff() = default;
    virtual int Value() const = 0;
};
class IMaxWPBuff {
  public:
    virtual ~IMaxWPBuff() = default;
    virtual int Value() const = 0;
};

// The magic-energy cost of a warp rune.
class IWarpMMECostBuff {
  public:
    virtual ~IWarpMMECostBuff() = default;
    virtual int CalcMMECost(int baseCost) = 0;
};

// A timed effect: the status list counts down to its end.
class ITimerEffect {
  public:
    virtual ~ITimerEffect() = default;
    // Unix seconds.
    virtual int EndTime() const = 0;
};

}  // namespace Quarn::PlayerEffect

// An effect that the holder tells of every scene load.
class SceneLoadTriggerEffect {
  public:
    virtual ~SceneLoadTriggerEffect() = default;
    virtual void OnSceneLoaded(Engine::Scene& scene) = 0;
};
