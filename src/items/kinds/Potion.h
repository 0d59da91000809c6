#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/config/G.h"

// Drinkable items. Each use reads the item by its storage id and takes one only when it acted; in a battle the
// player's turn ends, also when the potion was refused.
class Potion {
  public:
    static constexpr std::string_view WarpPotion = "warp_potion";
    static constexpr std::string_view AlternativeRevivePotion = "alternative_revive_potion";
    static constexpr std::string_view PaddlerElixir = "paddler_elixir";
    static constexpr std::string_view Stimulant = "stimulant";
    static constexpr std::string_view HighPolish = "high_polish_potion";
    // The item types that sound as potions when shown.
    static constexpr std::array<G::ItemType, 5> PotionTypes{G::ItemType::amnesia_potion, G::ItemType::perception_potion,
                                                            G::ItemType::potion, G::ItemType::hp_potion,
                                                            G::ItemType::training_potion};

    // Any name not listed here is a programming error (std::logic_error).
    static void Use(std::int64_t itemID);
    // Percent of the maximum HP that an HP potion heals; 0 for any other name.
    static int GetHPHealAmount(std::string_view itemName);
    // The potion resistance one use adds in battle.
    static float GetPotionResistanceValue(std::string_view itemName);
    static void AddPotionResistance(float addValue);
    static void AddPotionResistanceIfBattle(float value);

    // Whether the potion acted.
    static bool UseGrimoireOfOblivion();
    static bool UseWarpPotion();
    static bool UseAlternativeRevivePotion();
    static void UsePaddlerElixir();
    static void UseStimulant();
    static bool UsePolish(int level);
    static void EndTurnIfBattle();
};

// A draught of experience: extra experience for ten minutes.
class TrainingPotion {
  public:
    static void Use(std::int64_t itemID);
};

// Food: the ration fills the stomach unit by unit; a dish gives its effect for an hour (two with the spoon) and fills
// it at once.
class Food {
  public:
    static constexpr std::string_view Ration = "ration";
    static constexpr std::string_view SoupOfPatience = "soup_of_patience";
    static constexpr std::string_view DishOfTatolaruka = "dish_of_tatolaruka";
    static constexpr std::string_view PieOfWiseMan = "pie_of_wise_man";
    static constexpr std::string_view HotPotAuFeu = "hot_pot-au-feu";
    static constexpr int DefaultFoodEffectSec = 3600;

    static void UseFood(std::int64_t itemID);
    static void FullFood();

  private:
    static bool IsDish(std::string_view name) { return name != Ration; }
    static void RemoveCurrentDishEffect();
};
