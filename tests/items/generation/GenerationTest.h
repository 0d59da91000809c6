/*
 * Supplies the fixture in which the item and ring generator tests run. Before a test it empties
 * the world, starts a virtual clock and points the engine's paths at a temporary data folder and
 * the built content, so that a seed gives the same item on every run. The generators draw from the
 * shared Random::Global() and keep their word sets in static members, so one test could influence
 * the next; SetUp and TearDown drop the word sets, while seeding is left to the test. A test that
 * looks items up by name has to call MakeCatalogue first.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/db/DBHelper.h"
#include "app/time/GameTime.h"
#include "items/ItemGen.h"
#include "items/generation/RingUtility.h"
#include "items/merchant/NPCInventoryManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/io/TempFolder.h"
#include "platform/text/Localization.h"
#include "player/PlayerEXP.h"
#include "player/PlayerManager.h"

// The game's content as the build writes it, beside the test program's folder.
inline std::filesystem::path BuiltGameContent() {
    // For a program at /build/tests/run this gives /build/content: the first parent_path drops the
    // file name, the second drops the folder. The link exists on Linux, and read_symlink throws a
    // filesystem_error when it cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

// Every catalogue name that the generators ask for.
inline const std::vector<std::string> kGeneratedCatalogueNames{"mana_crystal",
                                                               "glass_crystal",
                                                               "stone",
                                                               "styptic_mushroom",
                                                               "strange_mushroom",
                                                               "spicy_mushroom",
                                                               "eternal_snow",
                                                               "silver_log",
                                                               "wood",
                                                               "slime_acid",
                                                               "slime_jelly",
                                                               "big_log",
                                                               "tainted_dagger",
                                                               "other_world_book",
                                                               "bat_eye",
                                                               "bat_wing",
                                                               "rage_spore",
                                                               "laughing_spore",
                                                               "spirit_stone",
                                                               "ancient_moss",
                                                               "child_dragon_blood",
                                                               "child_dragon_scale",
                                                               "monster_fish_scale",
                                                               "sharp_fang",
                                                               "hide",
                                                               "strong_ivy",
                                                               "heal_leaf",
                                                               "heal_flower",
                                                               "grow_fertilizer",
                                                               "quality_fertilizer",
                                                               "increase_fertilizer",
                                                               "campfire_recipe",
                                                               "ration",
                                                               "hp_potion",
                                                               "lockpick",
                                                               "iron_fragment",
                                                               "100_mme_capsule",
                                                               "freeze_core",
                                                               "1000_mme_capsule",
                                                               "blaze_stone",
                                                               "blaze_core",
                                                               "soup_of_patience",
                                                               "dish_of_tatolaruka",
                                                               "pie_of_wise_man",
                                                               "hot_pot-au-feu",
                                                               "amnesia_potion",
                                                               "perception_potion",
                                                               "stimulant",
                                                               "training_potion",
                                                               "gem_critical_damage_up",
                                                               "magick_forge",
                                                               "player_warp_rune",
                                                               "ice_barrel"};

// A fresh data folder over the built content, in English, on a day without an element (the clock at a light day
// would boost light, which no new weapon or ring carries). A small catalogue holds the names above, each row's cells
// made from its name, so that named items can be told apart from generated ones.
class GenerationTest : public testing::Test {
  protected:
    // The order matters. The clock is made virtual before SetWeekday gives it a time, and the
    // content root is set before LoadContent, which is given no path of its own. A test that needs
    // another day, language or seed sets it after this has run.
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        SetWeekday(GameTime::Week::light_day);
        Engine::Paths::SetDataDir(data_.Path());
        Engine::Paths::SetContentRoot(BuiltGameContent());
        Engine::Localization::LoadContent();
        Engine::Localization::SetCurrent(Engine::Language::English);
        ForgetWordSets();
    }
    void TearDown() override {
        ForgetWordSets();
        Engine::Localization::Clear();
        // The world is emptied while data_ still exists, because googletest destroys the fixture
        // object, and its members with it, after TearDown.
        Engine::World::Get().Reset();
    }

    // The sets are filled when a first name is made and then kept, even if the language changes.
    // Without this call a test would build its names from the words of whichever language an
    // earlier test had used. Weapons and rings keep separate sets, so both pairs are dropped.
    static void ForgetWordSets() {
        ItemGen::gWeaponNameDS.reset();
        ItemGen::gCoolAdjectiveDS.reset();
        RingUtility::WeaponNameDS.reset();
        RingUtility::CoolAdjectiveDS.reset();
    }

    // Game days start every 3600 s of Unix time, and the week repeats every seven of them.
    static void SetWeekday(GameTime::Week day) {
        // The added 7 x 3600 x 1000 = 25,200,000 s is exactly 1000 game weeks, so it moves the
        // time away from zero without changing the weekday. A day with the value 2 starts at
        // 25,207,200.
        Engine::Clock::SetUnixTime(static_cast<std::int64_t>(day) * GameTime::OneDaySec + 7 * 3600 * 1000);
    }

    // The scene's player status, held at a level.
    static PlayerManager& PlayerAtLevel(int level) {
        // Both ways of asking for the level are overridden, so the answer is the given level
        // whatever experience is stored.
        struct FixedLevel : Quarn::Player::PlayerEXP {
            explicit FixedLevel(int l) : level(l) {}
            int Level() override { return level; }
            int CalcPlayerLevel() override { return level; }
            int level;
        };
        // The component belongs to the world, so the returned reference is good until the world is
        // next reset, at the latest in TearDown.
        auto& player = Engine::Object::Create("Manager").AddComponent<PlayerManager>();
        player.SetTestPlayerEXP(std::make_unique<FixedLevel>(level));
        return player;
    }

    // Call this once per test: the table is created without "if not exists", and the data folder
    // lasts for the whole test. Until then a lookup by name finds nothing.
    void MakeCatalogue(const std::vector<std::string>& names = kGeneratedCatalogueNames) {
        const std::string db = DBHelper::ItemCatalogPath();
        DBHelper::ExeQuery(db,
                           "create table item (id integer primary key, name text, type text, rarity integer, value "
                           "integer, model text, icon text, stackable integer, json text, view_fov real, view_rot_x "
                           "real, view_rot_y real, view_rot_z real)");
        // The name, model and icon are bound as parameters and the other cells are the same in all
        // rows; SQLite numbers the id column by itself. The view columns are declared real but
        // receive empty text, which SQLite keeps as text, so they read back as "" and not as 0.
        std::vector<DBStatement> rows;
        for (const auto& name : names)
            rows.push_back(
                {"insert into item (name, type, rarity, value, model, icon, stackable, json, view_fov, "
                 "view_rot_x, view_rot_y, view_rot_z) values (?, 'material', 2, 10, ?, ?, 1, '', '', '', "
                 "'', '')",
                 {name, "ItemModels/" + name, "Icons/item_" + name}});
        DBHelper::MultipleInsert(db, rows);
    }

    // googletest builds a new fixture object for each test, so no test sees the databases that
    // another one wrote.
    TempFolder data_;
};
