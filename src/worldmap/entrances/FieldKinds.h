#pragma once

#include "platform/core/Enum.h"

namespace Quarn::Field {

// The kinds and states of a field. They stand here, below the fields, because the world map's dungeon entrances
// name them in their rows; the fields know them as FieldManager::FieldType and FieldManager::FieldState.
ENGINE_ENUM(FieldType, int, none, farm, dungeon, castle_dungeon, cave_dungeon, snow_dungeon, forest_dungeon)
ENGINE_ENUM(FieldState, int, none, share, own, cleared, abandon_by_player)
// How a field scene gets its record: built into the scene, handed over, or a developer's.
ENGINE_ENUM(GenType, int, none, unique, random, develop)

}  // namespace Quarn::Field
