#pragma once

#include "worldmap/locks/ILockable.h"

namespace Quarn::Field {

// What a lock does to the player when its picking fails: nothing, halve the player's HP and WP, or make the chest
// vanish with its loot. Careful unlocking may stop any trap.
class UnlockFailTrap {
  public:
    static void OnStartTrap(ILockable* lockable);
    static bool CanCancelTrap();
    static void Disapear(ILockable& lockable);
    static void HalfStatus();
};

}  // namespace Quarn::Field
