/*
 * Gives the item tests a small, known world: a fresh data folder, an item catalogue with a few
 * rows, empty storage and flag tables, a clock set to a fixed second and a record of logged
 * warnings and errors. Setup runs before each test and teardown puts the engine's shared state
 * back, since world, clock, locator and log listeners outlive a single test. Helpers then make a
 * player of a chosen level, the JSON of a weapon, a count of stored rows and a search through the
 * log.
 */
#pragma once

#include <gtest/gtest.h>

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
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "player/PlayerEXP.h"
#include "player/PlayerManager.h"

// A fresh data folder with the storage and flag tables and a small item catalogue of its own:
//   ration (food, stackable, "hungry" 100), hp_potion (stackable), stone (material, stackable),
//   gem_damage_up (manastone, stackable), finite_infinite_torch (light, one row per piece, "num" 3),
//   bell_of_botanizer (artifact, rarity 100, stackable), plain_orb (no view settings).
// It records the warnings and errors logged.
class ItemFixture : public TempDataFolderTest {
  protected:
    void SetUp() override {
        // The base comes first, because the databases written further down belong in the fresh
        // folder it prepares.
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        // Tests compare remaining seconds exactly and keep this number as their own constant, so
        // changing it here breaks them.
        Engine::Clock::SetUnixTime(1'700'000'000);
        Locator::Reset();
        BuildCatalogue();
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
        Storage::CreateStorageTable();
        // A static value, so extra house room given by an earlier test would otherwise carry over.
        Storage::AdditionalHouseStorage = 0;
        // The listener is added last, so what the steps above log is not recorded. It holds a
        // pointer to this fixture and must be removed before the fixture goes. The text arrives as
        // a view and is copied into strings, as a view need not outlive the call.
        logToken_ = Engine::Log::AddListener([this](Engine::Log::Level level, std::string_view text) {
            if (level == Engine::Log::Level::Warning) warnings_.emplace_back(text);
            if (level == Engine::Log::Level::Error) errors_.emplace_back(text);
        });
    }
    void TearDown() override {
        // Goes before the resets: the listener would otherwise record messages from the cleanup
        // and, if left in place, write into a destroyed fixture.
        Engine::Log::RemoveListener(logToken_);
        Engine::World::Get().Reset();
        Locator::Reset();
        Engine::Clock::Reset();
    }

    // Needs a folder without an item table, since the create statement has no "if not exists".
    // Tests rely on these very rows and values, so add rows and leave the present ones as they
    // are.
    static void BuildCatalogue() {
        const std::string db = DBHelper::ItemCatalogPath();
        // The id is an integer primary key, which SQLite fills in by itself; that is why the
        // insert below leaves it out.
        DBHelper::ExeQuery(db,
                           "create table item (id integer primary key, name text, type text, rarity integer, value "
                           "integer, model text, icon text, stackable integer, json text, view_fov real, view_rot_x "
                           "real, view_rot_y real, view_rot_z real)");
        // Twelve columns and twelve placeholders. Each row below must give its values in this
        // order, as they are bound by position alone.
        const char* insert =
            "insert into item (name, type, rarity, value, model, icon, stackable, json, view_fov, view_rot_x, "
            "view_rot_y, view_rot_z) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        // The rows differ on purpose. nullptr stores an SQL null, meaning no view settings, while
        // the zeros of hp_potion are real rotations. Some rows have empty JSON text, plain_orb has
        // no icon path, and the torch is the one that does not stack.
        DBHelper::MultipleInsert(db, {
                                         {insert,
                                          {"ration", "food", 1, 30, "ItemModels/food/ration", "Icons/ration", 1,
                                           R"({"hungry":"100"})", 12.5, -10.0, 45.0, 2.5}},
                                         {insert,
                                          {"hp_potion", "hp_potion", 1, 100, "ItemModels/potion/red", "Icons/hp_potion",
                                           1, "", 20.0, 0.0, 0.0, 0.0}},
                                         {insert,
                                          {"stone", "material", 1, 2, "ItemModels/material/stone", "Icons/stone", 1, "",
                                           nullptr, nullptr, nullptr, nullptr}},
                                         {insert,
                                          {"gem_damage_up", "manastone", 3, 400, "ItemModels/gem/red", "Icons/gem_red",
                                           1, "", nullptr, nullptr, nullptr, nullptr}},
                                         {insert,
                                          {"finite_infinite_torch", "light", 4, 800, "ItemModels/light/torch",
                                           "Icons/torch", 0, R"({"num":"3"})", nullptr, nullptr, nullptr, nullptr}},
                                         {insert,
                                          {"bell_of_botanizer", "general_usable", 100, 5000, "ItemModels/artifact/bell",
                                           "Icons/bell", 1, "", nullptr, nullptr, nullptr, nullptr}},
                                         {insert,
                                          {"plain_orb", "general_usable", 100, 5000, "ItemModels/artifact/orb", "", 1,
                                           "", nullptr, nullptr, nullptr, nullptr}},
                                     });
    }

    // The scene's player status, held at a level.
    static PlayerManager& PlayerAtLevel(int level) {
        // Both the plain and the calculated level are overridden, so the level stays as given
        // whichever of them the code under test asks for.
        struct FixedLevel : Quarn::Player::PlayerEXP {
            explicit FixedLevel(int l) : level(l) {}
            int Level() override { return level; }
            int CalcPlayerLevel() override { return level; }
            int level;
        };
        // The component belongs to an object in the world, so the returned reference must not be
        // used after teardown resets that world. The level source is handed over as a unique_ptr
        // and belongs to the player from then on.
        auto& player = Engine::Object::Create("Manager").AddComponent<PlayerManager>();
        player.SetTestPlayerEXP(std::make_unique<FixedLevel>(level));
        return player;
    }

    // A weapon as the generators make it: not in the catalogue.
    static std::string WeaponJson(std::string_view name, int rarity = 3) {
        // Numbers are written as strings, as in the catalogue's own JSON. The name goes in
        // unescaped, so it must hold no quote or backslash. Level 4 is fixed: price tests reckon
        // with 10 x 4 + 90 = 130 before the factor for rarity.
        return std::string(R"({"name":")") + std::string(name) + R"(","type":"weapon","rarity":")" +
               std::to_string(rarity) +
               R"(","level":"4","attack":"20","weapon-type":"sword","model":"ItemModels/sword/3_1","icon":)"
               R"("Icons/sword","attribute_list":["slash"],"slash":"40","view_fov":"30","view_rot_x":"1",)"
               R"("view_rot_y":"2","view_rot_z":"3"})";
    }

    // Counts rows, not pieces, so a stack counts once however many it holds. The place is bound as
    // a parameter and has to match the stored text exactly.
    static int Rows(std::string_view place) {
        return static_cast<int>(
            DBHelper::Count(DBHelper::StorageDBPath(), "select count(*) from storage where place = ?", {place}));
    }

    // Looks for a part of a line, so a test can name the telling words and leave out names or
    // numbers around them. The caller picks the list, warnings_ or errors_; an empty one gives
    // false.
    bool Logged(const std::vector<std::string>& lines, std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> warnings_;
    std::vector<std::string> errors_;
    // Received from AddListener and needed to remove that same listener in teardown.
    int logToken_ = 0;
};
