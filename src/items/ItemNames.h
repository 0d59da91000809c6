/*
 * Gives code one spelling of the items it refers to by name. Storage keeps item names as plain
 * text in its rows, so a constant changed here no longer matches rows written under the old text.
 */
#pragma once

#include <string_view>

namespace Quarn::Item {

// Item names that code refers to.
struct ItemNames {
    static constexpr std::string_view GrimoireOfOblivion = "grimoire_of_oblivion";
    static constexpr std::string_view HPPotion = "hp_potion";
    static constexpr std::string_view HPPotionLevel2 = "hp_potion_lv2";
    static constexpr std::string_view HealFlower = "heal_flower";
    static constexpr std::string_view MultidimensionalPot = "multidimensional_pot";
    static constexpr std::string_view DragonChest = "dragon_chest";
    static constexpr std::string_view NoisyBird = "noisy_bird";
    static constexpr std::string_view AlternativeRevivePotion = "alternative_revive_potion";
    static constexpr std::string_view HouseSeed = "house_seed";
};

}  // namespace Quarn::Item
