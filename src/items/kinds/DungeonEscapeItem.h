#pragma once

#include <cstdint>

// A charm that takes the player out of a dungeon by its entrance, carrying what was found.
class DungeonEscapeItem {
  public:
    // Spent as the leave dialog opens, whatever the player answers.
    static void Use(std::int64_t itemID);
};
