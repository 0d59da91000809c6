/*
 * Checks single map rows as they are stored, updated, expired and replaced, rather than whole
 * passes. MapRowsTest is the spawner fixture under another name, so each case starts with an empty
 * map_object table at kNow. Rows go in through MapItemGen's insert and create calls and come back
 * through plain SQL, MapObject or MapObjectService.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "worldmap/MapObject.h"
#include "worldmap/db/MapObjectService.h"
#include "worldmap/spawner/SpawnerFixture.h"

namespace {

using MapRowsTest = SpawnerTest;

TEST_F(MapRowsTest, RowsKeepTheirCellCornerAndTheirText) {
    MapItemGen::InitMapObjectTable();
    MapItemGen::InitPlantTable();
    // The second call must leave the existing table alone rather than fail.
    MapItemGen::InitPlantTable();
    EXPECT_TRUE(DBHelper::HasTable(DBHelper::PlantDBPath(), "plant"));
    // The floats nearest these corners are not exact, yet the row must read back as the short text
    // 35.6765. The apostrophe would end an SQL string if the JSON were pasted into the statement.
    std::int64_t id = MapItemGen::InsertMapObject(35.6765f, -139.767f, R"({"readableFieldName":"Ann's Keep"})",
                                                  "local_field", -5, 100);
    auto rows = DBHelper::Read(DBHelper::MapDBPath(), "select lat, lon, seed from map_object where id = ?", {id}, 3);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"35.6765", "-139.767", "-5"}));

    // The double quotes need escaping in the JSON and the apostrophes must survive the SQL;
    // parsing the stored text back shows both.
    EXPECT_TRUE(Quarn::WorldMap::MapObjectService::ChangeReadableName(id, "O'Brien's \"Den\""));
    auto json = nlohmann::json::parse(*MapObject::GetJSONByID(id));
    EXPECT_EQ(json["readableFieldName"], "O'Brien's \"Den\"");
}

TEST_F(MapRowsTest, AnUpdateOfAGoneRowDoesNothing) {
    std::int64_t id = MapItemGen::InsertMapObject(1, 2, R"({"alive":"1"})", "enemy", 3, 10);
    // An expiry equal to the clock already counts as expired, so this removes the row and leaves
    // the id pointing at nothing.
    MapItemGen::DeleteExpiredMapObjects(10);
    EXPECT_EQ(MapObject::GetJSONByID(id), std::nullopt);
    EXPECT_FALSE(MapObject::UpdateJSONValue(id, "alive", "0"));
    EXPECT_FALSE(Quarn::WorldMap::MapObjectService::ChangeReadableName(id, "x"));
    // The refused updates must not have put a row back.
    EXPECT_EQ(DBHelper::Count(DBHelper::MapDBPath(), "select count(*) from map_object"), 0);
}

TEST_F(MapRowsTest, ExpiredRowsGoWithTheirMerchantsStock) {
    // The stock lives in another database than the map rows, so deleting an npc has to reach it by
    // npc_id.
    DBHelper::ExeQuery(DBHelper::InventoryDBPath(),
                       "create table if not exists npc_inventory (id integer primary key autoincrement, npc_id int, "
                       "name text)");
    std::int64_t old = MapItemGen::InsertMapObject(1, 2, "{}", "npc", 1, 100);
    std::int64_t live = MapItemGen::InsertMapObject(1, 2, "{}", "npc", 2, 101);
    for (std::int64_t npc : {old, live})
        DBHelper::ExeQuery(DBHelper::InventoryDBPath(), "insert into npc_inventory (npc_id, name) values (?, 'herb')",
                           {npc});
    auto rows = MapItemGen::LoadUnexpiredRows({}, 100);
    ASSERT_EQ(rows.size(), 1u) << "a row expiring this second is not loaded";
    EXPECT_EQ(rows[0][0], std::to_string(live));
    EXPECT_TRUE(MapItemGen::LoadUnexpiredRows({std::to_string(live)}, 100).empty()) << "already in the scene";

    MapItemGen::DeleteExpiredMapObjects(100);
    EXPECT_EQ(DBHelper::Read(DBHelper::MapDBPath(), "select id from map_object"),
              std::vector<std::string>{std::to_string(live)});
    EXPECT_EQ(DBHelper::Read(DBHelper::InventoryDBPath(), "select npc_id from npc_inventory"),
              std::vector<std::string>{std::to_string(live)});
}

TEST_F(MapRowsTest, ChestsRollTheirLockAndTrap) {
    // Daily chests are rarity 4 or 5 as passed; others roll from the seed. Difficulty is 0 or rarity - 3.
    for (int seed = 0; seed < 200; ++seed) {
        // Even seeds pass 0 and leave the rarity to the roll; odd ones pass 4.
        Gen().TryCreateMapChest(seed % 2 ? 4 : 0, 1, 2, seed, 100);
    }
    for (const auto& json : DBHelper::Read(DBHelper::MapDBPath(), "select json from map_object")) {
        auto j = nlohmann::json::parse(json);
        int rarity = std::stoi(j["rarity"].get<std::string>());
        int difficulty = std::stoi(j["difficulty"].get<std::string>());
        EXPECT_TRUE(rarity >= 3 && rarity <= 5);
        EXPECT_TRUE(difficulty == 0 || difficulty == rarity - 3);
        if (rarity == 3) {
            EXPECT_EQ(j["trap"], "notrap");
        }
    }
    EXPECT_EQ(MapItemGen::GenMapChestParamJSON(4, 1, 1, "disapear"),
              R"({"open":"0","rarity":"4","difficulty":"1","trap":"disapear"})");
}

}  // namespace

#include "worldmap/spawner/MapPosition.h"

namespace {

// At this latitude a degree of longitude is about 92,300 m, so 75 m is about 0.00081 degrees and
// the second boss should stand near 151.2101.
TEST_F(MapRowsTest, ANewUniqueBossReplacesTheOldOne) {
    EXPECT_EQ(Gen().TryCreateUniqBoss(G::UniqBoss::boss_tree_guard), nullptr) << "no position, no boss";
    EXPECT_EQ(DBHelper::Count(DBHelper::MapDBPath(), "select count(*) from map_object"), 0);
    MapPosition::SetProvider([] { return std::optional<Engine::GeoPosition>({-33.8688, 151.2093}); });
    Gen().TryCreateUniqBoss(G::UniqBoss::boss_tree_guard);
    Gen().TryCreateUniqBoss(G::UniqBoss::boss_small_dragon);
    // The provider would outlive the test, so it is cleared here, before a failing ASSERT can
    // return early and leave the position to the next case.
    MapPosition::SetProvider({});
    auto rows =
        DBHelper::Read(DBHelper::MapDBPath(), "select type, json, lon, seed, expire_time from map_object", {}, 5);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "level_boss");
    EXPECT_EQ(nlohmann::json::parse(rows[0][1])["name"], "boss_small_dragon");
    // 75 m east, never expiring, seeded by the second it was called.
    EXPECT_NEAR(std::stod(rows[0][2]), 151.2093 + 75.0 / (111'195.0 * std::cos(33.8688 * M_PI / 180)), 2e-5);
    EXPECT_EQ(rows[0][3], std::to_string(kNow));
    EXPECT_EQ(rows[0][4], "2147483647");
}

}  // namespace
