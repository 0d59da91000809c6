#pragma once

#include <array>

#include "app/config/G.h"

// Drinkable items.
class Potion {
  public:
    // The item types that sound as potions when shown.
    static constexpr std::array<G::ItemType, 5> PotionTypes{G::ItemType::amnesia_potion, G::ItemType::perception_potion,
                                                            G::ItemType::potion, G::ItemType::hp_potion,
                                                            G::ItemType::training_potion};
    // TODO(items): drinking each kind.
};
