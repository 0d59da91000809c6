#pragma once

#include "platform/core/Enum.h"

namespace Quarn::Models::IntStatus {

// The player's saved numbers, stored by member name in the intstatus table.
ENGINE_ENUM(KeyName, int, money = 0, rare_stone = 1, hp = 2, weight = 3, wp = 4, hunger = 5, last_sleep_unixtime = 6,
            virture = 7, init_game = 8, heart_coin = 9)

}  // namespace Quarn::Models::IntStatus
