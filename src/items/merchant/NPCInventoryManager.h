#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/G.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"

// A merchant's stock: made once from the merchant's seed, stored one row per item in the table npc_inventory, and
// sold off row by row by the shop window. World-map merchants keep their stock in the inventory database, merchants
// of a local field in that field's storage database.
class NPCInventoryManager {
  public:
    ENGINE_NESTED_ENUM(NPCPlace, int, map, field)

    static constexpr std::string_view CreateTableQuery =
        "create table if not exists npc_inventory (id integer primary key autoincrement, npc_id integer, json text, "
        "sold integer)";
    static constexpr std::string_view CreateIndexQuery =
        "create index if not exists npc_id_index on npc_inventory(npc_id)";

    static inline const std::vector<std::string> NormalMaterials{
        "stone",         "wood",          "mana_crystal",   "strange_mushroom", "heal_leaf", "styptic_mushroom",
        "iron_fragment", "glass_crystal", "spicy_mushroom", "100_mme_capsule"};
    static inline const std::vector<std::string> RareMaterials{"strong_ivy",         "bat_eye",      "sharp_fang",
                                                               "slime_acid",         "spirit_stone", "tainted_dagger",
                                                               "child_dragon_blood", "rage_spore",   "silver_log"};
    static inline const std::vector<std::string> VeryRareMaterials{"eternal_snow", "freeze_core", "1000_mme_capsule",
                                                                   "blaze_stone", "blaze_core"};
    static inline const std::vector<std::string> Foods{"soup_of_patience", "dish_of_tatolaruka", "pie_of_wise_man",
                                                       "hot_pot-au-feu"};
    static inline const std::vector<std::string> RarePotion{"amnesia_potion", "perception_potion", "stimulant",
                                                            "training_potion"};
    static inline const std::vector<std::string> Fertilizers{"grow_fertilizer", "quality_fertilizer",
                                                             "increase_fertilizer"};

    // Makes and stores itemMinNum to itemMaxNum items from the seed, all rows in one transaction, and gives their
    // JSON texts in the order made. The same seed and player level give the same stock. The shared generator is
    // seeded for it and continues afterwards where it stood before, also when the making fails. A type list limits
    // the stock to crop seeds (seed) and gems (manastone); any other type in it throws before anything is stored.
    static std::vector<std::string> GenNPCItems(
        NPCPlace npcPlace, std::int64_t npcID, std::int32_t seed, int itemMinNum, int itemMaxNum,
        const std::optional<std::string>& fieldStorageDBFullPath = std::nullopt,
        const std::optional<std::vector<G::ItemType>>& itemTypeList = std::nullopt);
    // Whether the merchant has any row, sold or not.
    static bool ExistInventory(NPCPlace npcPlace, std::int64_t npcID,
                               const std::optional<std::string>& fieldStorageDBFullPath = std::nullopt);
    static void DeleteMapNPCInventory(std::int64_t npcID);
    static void DeleteFieldNPCInventory(std::int64_t npcID, const std::string& fieldStorageDBFullPath);
    static void CreateFieldNPCInventoryTable(const std::string& dbFullPath);
};

// A scene marker without behaviour.
class NPCInventoryManagerTester : public Engine::Component {};
