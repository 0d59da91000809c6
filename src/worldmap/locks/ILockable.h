#pragma once

#include <cstdint>
#include <string>

#include "app/config/G.h"

// The locks of the fields' lock-picking minigame. The minigame belongs to the fields, but the world map's chests are
// locked too, so what a lock is stands here, below both.
namespace Quarn::Field {

// Something the minigame can pick: it tells its difficulty and trap, and is unlocked or trapped by the outcome.
class ILockable {
  public:
    virtual ~ILockable() = default;
    virtual void Open() = 0;
    virtual bool TryOpen() = 0;
    virtual void Close() = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    // A failed pick springs the lock's trap.
    virtual void TriggerTrap() = 0;
    virtual bool Locked() const = 0;
    virtual std::string GetName() const = 0;
    virtual G::LockTrapType TrapType() const = 0;
    virtual int Difficulty() const = 0;
};

// A lock whose picking can better what lies behind it: more pieces, or better ones.
class IUnlockBonusable {
  public:
    virtual ~IUnlockBonusable() = default;
    virtual std::int8_t QualityUPBonus() const = 0;
    virtual void SetQualityUPBonus(std::int8_t value) = 0;
    virtual std::int8_t QuantityUPBonus() const = 0;
    virtual void SetQuantityUPBonus(std::int8_t value) = 0;
};

}  // namespace Quarn::Field
