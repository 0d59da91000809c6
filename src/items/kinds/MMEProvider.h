#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "items/Item.h"
#include "platform/core/Enum.h"

// The mana provider: a placeable device that stores mana energy (MME) for the field's devices and warps. It is not
// a catalogue item; its dictionary is made here.
class MMEProvider {
  public:
    static constexpr std::string_view ItemName = "mme_provider";
    static constexpr std::string_view ItemIcon = "Icons/Weapon_48";
    static constexpr std::string_view PrefabPath4View = "ItemModels/field/MMEProvider4View";
    static constexpr std::string_view PrefabPath = "Prefabs/Field/Device/MMEProvider";
    static constexpr std::string_view UIPrefabPath = "Prefabs/UI/MMEProviderCanvas";
    // The highest sum of a provider's three upgrade levels.
    static constexpr int DefaultMaxLevel = 5;
    static constexpr int DefaultMaxMME = 1000;
    ENGINE_NESTED_ENUM(ProviderType, int, normal = 1)

    // A new, empty provider: rarity 3, no MME stored.
    static nlohmann::ordered_json GenItemDict();
    // 1000 more for every capacity level.
    static int ClacMaxMME(int capacityLevel);
    // What the automatic collection gathered since lastSec: 0.05 a second at level 1, 10 % more per further level.
    static int CalcAutoCollectedMME(std::int64_t lastSec, int level);
    static int CalcAutoChargeMME(int autoChargeLevel, float elpasedSec);
    // 100 per WP, 140 with the mana-efficiency gem.
    static int CalcMMEByWP(int wp);
    // What converting one item gives: capsules their own amount, weapons by their gems, anything else 20, each at
    // (95 + 5 x level) percent.
    static int CalcItemMME(const Quarn::Item::Item::ItemInfo& itemInfo, int convertLevel);
    // Starts setting the owned provider down in the field; the item is taken once the player confirms the place.
    static void Put(std::int64_t itemID);
};

// The items that raise a mana provider's three levels.
struct DeviceUpgrader {
    static constexpr std::string_view MMECapacityUpgrader = "mme_capacity_upgrader";
    static constexpr std::string_view AutoMMECollector = "auto_mme_collector";
    static constexpr std::string_view ItemMMEConverter = "item_mme_converter";
};
