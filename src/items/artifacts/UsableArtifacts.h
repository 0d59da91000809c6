#pragma once

#include <cstdint>
#include <string_view>

namespace Quarn::Item::Artifacts {

// Restores HP and WP to full; one is used up.
class RevivePotion {
  public:
    static constexpr std::string_view Name = "revive_potion";
    static void Use(std::int64_t itemID);
};

// Raises the equipped weapon's level by one while it is below the player's; one is used up.
class Whetstone {
  public:
    static void Use(std::int64_t itemID);
};

// Counts the gathering points of the field, up to 1 + 2 per bell owned. Never used up.
class BellOfBotanizer {
  public:
    static constexpr int BaseCountUpLimit = 1;
    static constexpr int CountUpLimitPerItem = 2;
    void Use();
};

}  // namespace Quarn::Item::Artifacts
