#pragma once

#include "platform/core/Enum.h"

namespace Quarn::Item::Loot {

// How a got item came to the player. It is stored nowhere: the take step reads it to decide where the item goes
// inside a dungeon that is not the player's own.
ENGINE_ENUM(HowGot, int, none, buy, quest_reward, chest, drop, gather, craft)

}  // namespace Quarn::Item::Loot
