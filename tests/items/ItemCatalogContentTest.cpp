/*
 * Reads the item catalogue made by the build and holds it against lists of names that the code
 * relies on. The catalogue is loaded into a map by name, which also reveals duplicate rows, and
 * each test loads it afresh. The tests then check in turn that needed rows exist with fitting
 * types, that items made by the game have no row, and that rarity, stacking, value and JSON data
 * follow common rules. A name added to the lists here therefore needs a row in the catalogue as
 * well, and a new artifact row needs its name in the artifact list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "app/config/G.h"
#include "app/db/DBHelper.h"
#include "platform/core/Enum.h"

// The game's own catalogue, as the build makes it: the rows that the game's code asks for by name, with the types
// that bind their use and the data that their kinds read. Icons, models and words are checked by the build itself.

namespace {

// One catalogue row without its name, which is the key of the map. BuiltCatalogue fills it by
// position, so the order of the fields must stay in step with the columns of its query.
struct Row {
    std::string type;
    int rarity = 0;
    int value = 0;
    bool stackable = false;
    std::string model;
    nlohmann::json json;
};

std::map<std::string, Row> BuiltCatalogue() {
    // The database is found from the running program, not the working directory: a program at
    // /build/tests/run reads /build/content/item_catalog.sqlite. The /proc link exists only on
    // Linux, and moving the test program to another depth breaks the path.
    auto file =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content" / "item_catalog.sqlite";
    std::map<std::string, Row> rows;
    // The 7 is the number of selected columns. A column added to the query needs a higher count
    // here and a place in the row below.
    for (const auto& cells :
         DBHelper::Read(std::string(DBHelper::DBPathPrefix) + file.string(),
                        "select name, type, rarity, value, stackable, model, json from item", {}, 7)) {
        // Cells come as text, so the numbers go through stoi, which throws on an empty cell. Empty
        // JSON text becomes an empty object, because parse would throw on it and the tests look up
        // keys in it without asking first. Braces evaluate from left to right, matching the cells
        // to the fields.
        Row row{cells[1],
                std::stoi(cells[2]),
                std::stoi(cells[3]),
                cells[4] == "1",
                cells[5],
                cells[6].empty() ? nlohmann::json::object() : nlohmann::json::parse(cells[6])};
        // emplace keeps the first row of a name and reports false for a second one, so a duplicate
        // fails here and is not silently overwritten.
        EXPECT_TRUE(rows.emplace(cells[0], std::move(row)).second) << cells[0] << " has two rows";
    }
    return rows;
}

// Splits a list at its spaces, so the long name lists can be written as plain text. Repeated
// spaces yield no empty names: in "hide  wood" the steps end at 4, 5 and 10, and the middle one is
// empty and skipped.
std::set<std::string> Names(std::string_view words) {
    std::set<std::string> names;
    for (std::size_t at = 0; at < words.size();) {
        // find gives npos after the last word. Capping it at the length matters: npos + 1 would
        // wrap to 0 and the loop would start over without end.
        std::size_t end = std::min(words.find(' ', at), words.size());
        if (end > at) names.emplace(words.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

// Every name that the game's code asks the catalogue for, with the type its use needs.
const std::map<std::string, std::string> kNamedItems = {
    {"hp_potion", "hp_potion"},
    {"hp_potion_lv2", "hp_potion"},
    {"ration", "food"},
    {"soup_of_patience", "food"},
    {"dish_of_tatolaruka", "food"},
    {"pie_of_wise_man", "food"},
    {"hot_pot-au-feu", "food"},
    {"grimoire_of_oblivion", "potion"},
    {"warp_potion", "potion"},
    {"alternative_revive_potion", "potion"},
    {"paddler_elixir", "potion"},
    {"ManaFruit", "potion"},
    {"stimulant", "potion"},
    {"high_polish_potion", "potion"},
    {"amnesia_potion", "amnesia_potion"},
    {"perception_potion", "perception_potion"},
    {"training_potion", "training_potion"},
    {"lockpick", "lockpick"},
    {"crop_checker", "crop_checker"},
    {"conquest_flag", "conquest"},
    {"field_renamer", "conquest"},
    {"gem_remover", "general_usable"},
    {"bell_of_botanizer", "general_usable"},
    {"snow_mountain_orb", "general_usable"},
    {"plain_orb", "general_usable"},
    {"dragon_chest", "treasure_chest"},
    {"multidimensional_pot", "treasure_chest"},
    {"grow_fertilizer", "fertilizer"},
    {"quality_fertilizer", "fertilizer"},
    {"increase_fertilizer", "fertilizer"},
    {"gem_specific_killer", "manastone"},
    {"gem_damage_up", "manastone"},
    {"gem_critical_rate_up", "manastone"},
    {"gem_critical_damage_up", "manastone"},
    {"gem_drain_hp", "manastone"},
    {"gem_anti_heal", "manastone"},
    {"gem_death", "manastone"},
    // Taking a ring apart can give back its gems too.
    {"gem_snowmountain_protection", "manastone"},
    {"gem_mana_mme_efficiency", "manastone"},
    {"gem_silent_move", "manastone"},
    {"gem_full_stomach", "manastone"},
    {"gem_anti_faint", "manastone"},
    {"gem_ear_spirit_protection", "manastone"},
    {"gem_scouter", "manastone"},
    {"axe_flagment", "equipment_flagment"},
    {"sword_flagment", "equipment_flagment"},
    {"staff_flagment", "equipment_flagment"},
    {"finite_infinite_torch", "light"},
    {"torch", "light"},
    {"spirit_torch", "light"},
    {"jack_o_lantern", "light"},
    {"smoke_screen", "smoke"},
    {"revive_potion", "revive_potion"},
    {"whetstone_of_kugamikibu", "whetstone"},
    {"artifact_cube", "artifact_cube"},
    {"mme_capacity_upgrader", "device_upgrader"},
    {"auto_mme_collector", "device_upgrader"},
    {"item_mme_converter", "device_upgrader"},
    {"campfire_recipe", "recipe_book"},
    {"recipe_book", "recipe_book"},
};

// Named items whose use does not depend on their type: materials and the things the fields, devices and events test
// for by name. Materials must be of type material, which takes no inventory place.
const std::set<std::string> kMaterials = Names(
    "strong_ivy heal_leaf heal_flower slime_acid slime_jelly silver_log big_log tainted_dagger "
    "other_world_book bat_eye bat_wing rage_spore laughing_spore spirit_stone ancient_moss "
    "child_dragon_blood child_dragon_scale eternal_snow glass_crystal monster_fish_scale sharp_fang hide "
    "mana_crystal stone styptic_mushroom strange_mushroom spicy_mushroom wood iron_fragment freeze_core "
    "blaze_stone blaze_core 100_mme_capsule 1000_mme_capsule ancient_dragon_blood");
// Only the presence of these rows is checked, not their type. Some, such as noisy_bird, are
// artifacts too and so also have their rarity checked.
const std::set<std::string> kOtherNamedItems = Names(
    "glasses_of_misayairu avoid_trap_necklace ivy_of_guidance spoon_of_full no_lock_key escape_necklace "
    "charm_of_good_sleep charm_of_hiding purse_of_kogasily horn_of_red_ancient_dragon noisy_bird "
    "alchemy_device magick_forge player_warp_rune player_warp_anchor singing_tree ice_barrel weapon_rack "
    "big_workbench small_workbench campfire strong_wood_remover");

// The artifact kinds, each a catalogue item but the gold generator, which the game makes itself.
const std::set<std::string> kArtifacts = Names(
    "glasses_of_misayairu avoid_trap_necklace finite_infinite_torch revive_potion whetstone_of_kugamikibu "
    "ivy_of_guidance spoon_of_full no_lock_key escape_necklace charm_of_good_sleep charm_of_hiding "
    "artifact_cube purse_of_kogasily horn_of_red_ancient_dragon noisy_bird grimoire_of_oblivion "
    "multidimensional_pot gem_remover bell_of_botanizer snow_mountain_orb plain_orb");

}  // namespace

TEST(ItemCatalogContent, EveryNamedItemHasARowOfTheTypeItsUseNeeds) {
    const auto rows = BuiltCatalogue();
    for (const auto& [name, type] : kNamedItems) {
        auto it = rows.find(name);
        // A missing row has to stop the test, since the next line reads through the iterator.
        ASSERT_NE(it, rows.end()) << name;
        EXPECT_EQ(it->second.type, type) << name;
    }
    for (const auto& name : kMaterials) {
        // Stops the test for a missing row, as at() would otherwise throw without naming the item.
        ASSERT_TRUE(rows.contains(name)) << name;
        EXPECT_EQ(rows.at(name).type, "material") << name;
    }
    for (const auto& name : kOtherNamedItems) EXPECT_TRUE(rows.contains(name)) << name;
    std::set<std::string> types;
    for (const auto& [name, row] : rows) {
        // Goes over the whole catalogue, not just the named items, so a misspelt type in any row
        // is found. The types are gathered on the way for the two checks after the loop.
        EXPECT_TRUE(Engine::ParseEnum<G::ItemType>(row.type).has_value()) << name << ": " << row.type;
        types.insert(row.type);
    }
    // Here any item of the type will do. No name is fixed, so the catalogue may rename such items
    // but must keep at least one of each type.
    EXPECT_TRUE(types.contains("watch")) << "an item that tells the time";
    EXPECT_TRUE(types.contains("dungeon_escape")) << "an item that leaves a dungeon";
}

TEST(ItemCatalogContent, ItemsTheGameMakesItselfHaveNoRow) {
    const auto rows = BuiltCatalogue();
    // A row of such a name would stand in for the item's own stored data whenever it is read.
    for (const char* name :
         {"chest_seed", "dungeon_seed",    "house_seed",   "carrot_seed",   "water_melon_seed", "broccoli_seed",
          "corn_seed",  "sun_flower_seed", "pumpkin_seed", "carrot",        "water_melon",      "broccoli",
          "corn",       "sun_flower",      "pumpkin",      "magick_map",    "melody_apple",     "mme_provider",
          "pack_of_x",  "first_sword",     "first_wand",   "gold_generator"})
        EXPECT_FALSE(rows.contains(name)) << name;
}

TEST(ItemCatalogContent, RarityStackingValuesAndKindData) {
    const auto rows = BuiltCatalogue();
    for (const auto& [name, row] : rows) {
        // Comparing the two truths checks both ways at once: an artifact with a lower rarity
        // fails, and so does a row of rarity 100 that is missing from kArtifacts.
        EXPECT_EQ(row.rarity == 100, kArtifacts.contains(name)) << name << ": only artifacts have rarity 100";
        // The scale runs from 1 to 5, then jumps to 100. Anything between, such as 6, is refused.
        EXPECT_TRUE(row.rarity >= 1 && (row.rarity <= 5 || row.rarity == 100)) << name;
        // The price calculator takes a value of 0 or less as not given and computes one from the
        // type, which for some types ends at a price of 1.
        EXPECT_GT(row.value, 0) << name;
        EXPECT_FALSE(row.model.empty()) << name << " shows nothing in the item viewer";
        // Only the torch that keeps its own uses needs a row per piece.
        EXPECT_EQ(row.stackable, name != "finite_infinite_torch") << name;
        // Numbers must be written as text too, "100" and not 100, because readers ask for strings
        // and the JSON library throws when the stored type differs.
        for (const auto& [key, value] : row.json.items()) EXPECT_TRUE(value.is_string()) << name << ": " << key;
    }
    for (const auto& name : kArtifacts) EXPECT_TRUE(rows.contains(name)) << name;
    // The fallback decides what a missing key means. An empty one makes a ration without "hungry"
    // fail, while the potions below may omit "amount" and fail only if they give a different one.
    EXPECT_EQ(rows.at("ration").json.value("hungry", ""), "100");
    EXPECT_EQ(rows.at("hp_potion").json.value("amount", "25"), "25");
    EXPECT_EQ(rows.at("hp_potion_lv2").json.value("amount", "50"), "50");
    ASSERT_TRUE(rows.at("finite_infinite_torch").json.contains("num"));
    // One row of this torch must stand for several uses, so "num" has to be more than 1. The
    // assertion before it guards at(), which throws on a missing key.
    EXPECT_GT(std::stoi(rows.at("finite_infinite_torch").json.at("num").get<std::string>()), 1);
}
