/*
 * Prepares a small game world for tests on gear and gems and offers helpers to store gear, read it
 * back and search the logged warnings. SetUp resets the global world, clock and locator before it
 * creates the tables and loads the scene, and TearDown resets them again, so no state passes from
 * one test to the next. Gear is written as json text into storage and afterwards known by its row
 * id.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "items/Storage.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

// A fresh data folder with the storage and flag tables, a catalogue holding the weapon gems' manastones, and a loaded
// scene for the gem-effect holder. It records the warnings logged.
class GearFixture : public TempDataFolderTest {
  protected:
    using Json = nlohmann::ordered_json;

    void SetUp() override {
        // Has to come first, since the databases below are written into the data folder that the
        // base prepares.
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Locator::Reset();
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
        Storage::CreateStorageTable();
        BuildCatalogue();
        // The scene builds nothing; it is enough that one is loaded.
        Engine::World::Get().RegisterScene("Main", [](Engine::Scene&) {});
        Engine::World::Get().LoadSceneNow("Main");
        logToken_ = Engine::Log::AddListener([this](Engine::Log::Level level, std::string_view text) {
            // The text arrives as a view, so it is copied into a string that outlives the call.
            if (level == Engine::Log::Level::Warning) warnings_.emplace_back(text);
        });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture and would otherwise be called after the
        // fixture is gone.
        Engine::Log::RemoveListener(logToken_);
        Engine::World::Get().Reset();
        Locator::Reset();
        Engine::Clock::Reset();
    }

    static void BuildCatalogue() {
        const std::string db = DBHelper::ItemCatalogPath();
        DBHelper::ExeQuery(db,
                           "create table item (id integer primary key, name text, type text, rarity integer, value "
                           "integer, model text, icon text, stackable integer, json text, view_fov real, view_rot_x "
                           "real, view_rot_y real, view_rot_z real)");
        // Only name and icon differ between the gems. The view columns are not listed, so they
        // stay null.
        const char* insert =
            "insert into item (name, type, rarity, value, model, icon, stackable, json) values (?, 'manastone', 3, "
            "400, 'ItemModels/gem', ?, 1, '')";
        std::vector<DBStatement> rows;
        for (const char* gem : {"gem_specific_killer", "gem_damage_up", "gem_critical_rate_up",
                                "gem_critical_damage_up", "gem_drain_hp", "gem_anti_heal", "gem_death"})
            rows.push_back({insert, {gem, std::string("Icons/") + gem}});
        DBHelper::MultipleInsert(db, rows);
    }

    // A weapon (or, with another type, a ring) as the generators store it, with the given keys changed.
    static int AddGear(Json changes, const char* type = "weapon") {
        Json item = {{"slash", "40"},
                     {"attribute_list", {"slash"}},
                     {"level", "4"},
                     {"rarity", "3"},
                     {"name", "Ember Edge"},
                     {"type", type},
                     {"weapon-type", "sword"},
                     {"attack", "20"},
                     {"model", "ItemModels/sword/3_1"},
                     {"icon", "Icons/sword"},
                     {"description", ""}};
        // A changed key replaces the default and an unknown one is added: {"level", "9"} turns
        // level 4 into 9 and leaves the rest.
        for (auto& [key, value] : changes.items()) item[key] = value;
        // The name is read after the changes, so the row and its json carry the same one.
        return static_cast<int>(Storage::AddItem2Inventory(item["name"].get<std::string>(), item.dump(), 1, true));
    }
    // The id must belong to a row still in storage, because the result of the lookup is
    // dereferenced at once.
    static Json Stored(int id) { return Json::parse(Storage::GetSQLDataByID(id)->Json); }

    // A part of a line is enough, so tests need not repeat the full wording of a warning.
    bool Logged(std::string_view part) const {
        for (const auto& line : warnings_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> warnings_;
    int logToken_ = 0;
};
