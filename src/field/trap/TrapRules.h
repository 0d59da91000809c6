#pragma once

#include <cstdint>

#include "app/config/G.h"

namespace Engine {
class Random;
}

// The numbers of doors and traps, apart from the components that use them.
namespace Quarn::Field::Trap::TrapRules {

// The attribute value of every trap's damage: the player's trap resistance alone stands against it.
constexpr int kTrapAttribute = 100;
// A flame thrower throws only at a player nearer than this.
constexpr float kFlameThrowRange = 20.0f;
// A fire roars only for a player nearer than this.
constexpr float kFireSoundRange = 10.0f;

// A door's level: from the field's level - 10 to + 4, at least 1.
int DoorLevel(Engine::Random& random, int fieldLevel);
// Half the status in 51 draws of 100, else no trap; a door never vanishes.
G::LockTrapType DoorTrap(Engine::Random& random);

// A tenth of the maximum HP, through the trap resistance: one hit a second while the player stands in the area.
int DamageAreaDamage(int maxHP);
// A fifth of the maximum HP, through the trap resistance; below 1 it is 0.
int FireDamage(int maxHP);

// Whether a flame thrower throws now: its period has passed since the last fire and the player is near.
bool ShouldThrow(std::int64_t unixNow, std::int64_t lastThrowTime, int triggerPeriod, float playerDistance);

}  // namespace Quarn::Field::Trap::TrapRules
