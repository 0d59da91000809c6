#pragma once

#include <functional>

#include "platform/core/Enum.h"

namespace Quarn::Battle {

// The move an enemy behaviour picks for one turn. The choice is a plain function of the turn number, the level and
// the chances, apart from the routine that plays the move out.
ENGINE_ENUM(EnemyMove, int, none, normal_attack, rot_attack, hp_drain, aim_weak_spot, stun_attack, seal_skill,
            anti_heal, ice_shield, ice_blast, cold_end, dragon_boost, skill_stun_attack, charge_power, water_bullet,
            howl_of_leader, howl_of_guard)

// A chance of 1 in n: true when an integer drawn in [0, n) is 0.
using OneIn = std::function<bool(int n)>;

// The chance drawn from the shared generator as it stands.
bool OneInDraw(int n);
// Seeds the shared generator from the frame count plus the Unix time, as every enemy move does first.
void ReseedFromClock();

}  // namespace Quarn::Battle
