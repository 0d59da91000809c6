/*
 * Draws a door's level and trap and works out trap damage, without state of its own. Both damage
 * functions go through TrapDamage, so they share one attribute value and one resistance formula.
 */
#include "field/trap/TrapRules.h"

#include <algorithm>
#include <map>

#include "battle/damage/DamageCalc.h"
#include "platform/core/Random.h"

namespace Quarn::Field::Trap::TrapRules {

namespace {

int TrapDamage(int baseDMG) {
    return DamageCalc::PlayerDamage(baseDMG, {{G::AttributeType::trap, kTrapAttribute}}, false, false);
}

}  // namespace

int DoorLevel(Engine::Random& random, int fieldLevel) {
    // Field level 20 draws from 10 to 24; level 5 draws from -5 to 9, and whatever falls below 1
    // becomes 1.
    return std::max(1, random.Range(fieldLevel - 10, fieldLevel + 5));
}

G::LockTrapType DoorTrap(Engine::Random& random) {
    return random.Range(0, 100) <= 50 ? G::LockTrapType::half_status : G::LockTrapType::notrap;
}

int DamageAreaDamage(int maxHP) {
    // The cast drops the fraction before resistance applies: a maximum of 95 gives a base of 9.
    return TrapDamage(static_cast<int>(static_cast<float>(maxHP) * 0.1f));
}

int FireDamage(int maxHP) {
    const int damage = TrapDamage(static_cast<int>(static_cast<float>(maxHP) * 0.2f));
    return damage < 1 ? 0 : damage;
}

bool ShouldThrow(std::int64_t unixNow, std::int64_t lastThrowTime, int triggerPeriod, float playerDistance) {
    return unixNow >= lastThrowTime + triggerPeriod && playerDistance < kFlameThrowRange;
}

}  // namespace Quarn::Field::Trap::TrapRules
