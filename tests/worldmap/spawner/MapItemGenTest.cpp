/*
 * Checks what a spawn pass writes to the map database and how the grid of cells beneath it is
 * numbered. The SpawnerTest cases run SpawnPass on a fixture folder and read the table back
 * through Rows(), so they compare what landed on disk. The SpawnerGrid cases need no database and
 * call the static grid functions directly. The cell seed links the two halves: it mixes a server
 * seed with the digits of a cell's corner.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "app/db/DBHelper.h"
#include "worldmap/spawner/MapItemGen.h"
#include "worldmap/spawner/SpawnerFixture.h"

namespace {

using Engine::GeoPosition;

// Equal rows mean the pass depends on nothing but seeds, position and clock. Rows() leaves out the
// id, and a second component rules out help from the first one's memory.
TEST_F(SpawnerTest, TwoDataFoldersWithTheSameClockAndPositionHoldTheSameRows) {
    const GeoPosition at{35.68149, 139.76712};
    int written = Gen().SpawnPass(Seeds(), at, kNow, 1);
    auto first = Rows();
    ASSERT_GT(written, 20);
    EXPECT_EQ(first.size(), static_cast<std::size_t>(written));

    UseFolder(folderB_);
    // Whatever ran before, the shared generator is seeded for every draw that matters.
    Engine::Random::Global().InitState(99);
    MapItemGen& other = Engine::Object::Create("Manager").AddComponent<MapItemGen>();
    other.SpawnPass(Seeds(), at, kNow, 1);
    EXPECT_EQ(Rows(), first);
}

TEST_F(SpawnerTest, ACellIsRolledOncePerServerSeed) {
    const GeoPosition at{-33.8688, 151.2093};
    ASSERT_GT(Gen().SpawnPass(Seeds(), at, kNow, 3), 0);
    auto rows = Rows();
    // Ten seconds later all the seeds are still live, so the zero comes from the cells having been
    // rolled, not from expiry.
    EXPECT_EQ(Gen().SpawnPass(Seeds(), at, kNow + 10, 3), 0);
    EXPECT_EQ(Rows(), rows);
    // A step of 30 m shifts the grid by a few cells only: the cells it shares are not rolled again.
    Gen().SpawnPass(Seeds(), {-33.8685, 151.2096}, kNow + 20, 3);
    std::set<std::string> seeds;
    for (const auto& row : Rows()) EXPECT_TRUE(seeds.insert(row[4]).second) << "seed " << row[4] << " twice";
}

// The trigger counts the row just inserted, so the fifth insert aborts. SQLite's abort undoes only
// that statement; the four rows before it vanish only if the pass rolls back its transaction.
TEST_F(SpawnerTest, APassLandsWholeOrNotAtAll) {
    // The disk gives out after a few rows.
    DBHelper::ExeQuery(DBHelper::MapDBPath(),
                       "create trigger full after insert on map_object when (select count(*) from map_object) >= 5 "
                       "begin select raise(abort, 'disk full'); end");
    EXPECT_THROW(Gen().SpawnPass(Seeds(), {35.68149, 139.76712}, kNow, 1), DBError);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Gen().PlaceSpawned(0), 0u) << "rows that did not land wait to be placed";
}

// A seed spawns while its expiry lies strictly after the clock and its period is one the spawner
// rolls. The ten-minute seed is live for another 600 seconds and still yields nothing.
TEST_F(SpawnerTest, OnlyLiveSeedsOfKnownPeriodsSpawn) {
    const GeoPosition at{35.68149, 139.76712};
    const std::int32_t now32 = static_cast<std::int32_t>(kNow);
    struct Case {
        const char* what;
        SeedInfo seed;
        bool spawns;
    };
    for (const Case& c : {Case{"hourly, live", SeedInfo("3600", 5, now32 + 1), true},
                          Case{"expiring this second", SeedInfo("3600", 5, now32), false},
                          Case{"without a start time", SeedInfo("3600", 5, -1), false},
                          Case{"ten-minute", SeedInfo("600", 5, now32 + 600), false},
                          Case{"unknown period", SeedInfo("7200", 5, now32 + 7200), false}}) {
        UseFolder(folderA_);
        // The cases share seed 5 and one position, so rows left by the hourly case would make the
        // next passes return 0 as already rolled, and the expiry check would go untested.
        DBHelper::ExeQuery(DBHelper::MapDBPath(), "delete from map_object");
        EXPECT_EQ(Gen().SpawnPass({c.seed}, at, kNow, 1) > 0, c.spawns) << c.what;
    }
}

// Every row carries its kind's keys, with values in their ranges.
TEST_F(SpawnerTest, RowsCarryTheirKindsRecord) {
    for (GeoPosition at : {GeoPosition{35.68149, 139.76712}, GeoPosition{51.501, -0.1419}, GeoPosition{-22.95, -43.21},
                           GeoPosition{64.14, -21.94}})
        Gen().SpawnPass(Seeds(), at, kNow, 12);
    std::map<std::string, int> kinds;
    // ordered_json keeps the keys in the order of the text, so the comparisons below pin their
    // order as well as their names.
    auto keysOf = [](const nlohmann::ordered_json& j) {
        std::vector<std::string> keys;
        for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
        return keys;
    };
    using Keys = std::vector<std::string>;
    for (const auto& row : Rows()) {
        const std::string& type = row[0];
        auto j = nlohmann::ordered_json::parse(row[1]);
        ++kinds[type];
        // Seeds() lets each seed expire one period after kNow, so the difference gives back the
        // period that rolled the row: 3600 for an hourly one.
        const int period = static_cast<int>(std::stoll(row[5]) - kNow);
        // Cell corners have four decimals at most.
        for (int c : {2, 3}) {
            auto dot = row[c].find('.');
            EXPECT_TRUE(dot == std::string::npos || row[c].size() - dot - 1 <= 4) << row[c];
        }
        if (type == "enemy") {
            EXPECT_EQ(keysOf(j),
                      (Keys{"rarity", "alive", "level", "attack", "maxhp", "type", "modelpath", "attribute", "name"}));
            EXPECT_EQ(period, 3600);
        } else if (type == "chest") {
            EXPECT_EQ(keysOf(j), (Keys{"open", "rarity", "difficulty", "trap"}));
            int rarity = std::stoi(j["rarity"].get<std::string>());
            int difficulty = std::stoi(j["difficulty"].get<std::string>());
            EXPECT_TRUE(difficulty == 0 || difficulty == rarity - 3) << row[1];
            if (period == 86400) {
                EXPECT_GE(rarity, 4) << row[1];
            }
            if (rarity == 3) {
                EXPECT_EQ(j["trap"], "notrap");
            }
            EXPECT_TRUE(j["trap"] == "notrap" || j["trap"] == "disapear" || j["trap"] == "half_status");
        } else if (type == "material" || type == "npc") {
            EXPECT_EQ(row[1], R"({"alive":"1"})");
        } else if (type == "decoration" || type == "pray_stone") {
            EXPECT_EQ(row[1], "{}");
            EXPECT_EQ(period, 2592000);
        } else if (type == "event_symbol") {
            EXPECT_EQ(keysOf(j), (Keys{"isDeleted", "eventID", "rarity"}));
            EXPECT_EQ(j["eventID"], "-1");
        } else if (type == "local_field") {
            EXPECT_EQ(keysOf(j), (Keys{"rarity", "readableFieldName", "difficulty", "level", "fieldType", "fieldState",
                                       "isDeleted"}));
            EXPECT_EQ(j["difficulty"], "1");
            EXPECT_EQ(j["fieldState"], "share");
            EXPECT_TRUE(period == 86400 || period == 604800);
        } else {
            ADD_FAILURE() << "unexpected kind " << type;
        }
    }
    for (const char* kind : {"enemy", "chest", "material", "decoration"}) EXPECT_GT(kinds[kind], 0) << kind;
}

// The grid around a position, in every quarter of the world and on its seams.
TEST(SpawnerGrid, CellsSpanTheBasePointEverywhere) {
    // The grid is 20 by 20 cells of 0.0005 degrees, from ten steps below the base to nine above:
    // base 35.681 gives 35.676 to 35.6855. The base is the position cut to three decimals towards
    // zero, so -33.8688 gives -33.868. Across the meridian, 179.999 + 0.0045 = 180.0035 comes back
    // as -179.9965.
    struct Case {
        const char* where;
        GeoPosition at;
        GeoPosition base;
        GeoPosition last;
    };
    for (const Case& c : {
             Case{"north-east", {35.68149, 139.76712}, {35.681, 139.767}, {35.6855, 139.7715}},
             Case{"southern", {-33.8688, 151.2093}, {-33.868, 151.209}, {-33.8635, 151.2135}},
             Case{"western", {40.7128, -74.0063}, {40.712, -74.006}, {40.7165, -74.0015}},
             Case{"on the equator", {0.0002, 9.5123}, {0.0, 9.512}, {0.0045, 9.5165}},
             Case{"on the 180th meridian", {-17.7123, 179.9998}, {-17.712, 179.999}, {-17.7075, -179.9965}},
         }) {
        auto cells = MapItemGen::CellCorners(c.at);
        ASSERT_EQ(cells.size(), 400u) << c.where;
        EXPECT_NEAR(cells.front().latitude, c.base.latitude - 0.005, 1e-9) << c.where;
        EXPECT_NEAR(cells.front().longitude, c.base.longitude - 0.005, 1e-9) << c.where;
        EXPECT_NEAR(cells.back().latitude, c.last.latitude, 1e-9) << c.where;
        EXPECT_NEAR(cells.back().longitude, c.last.longitude, 1e-9) << c.where;
        for (const auto& cell : cells) {
            EXPECT_GE(cell.longitude, -180.0) << c.where;
            EXPECT_LT(cell.longitude, 180.0) << c.where;
        }
    }
}

TEST(SpawnerGrid, BothSidesOfThe180thMeridianShareTheirCells) {
    std::map<std::pair<long, long>, std::int32_t> east;
    // Longitudes in ten-thousandths, the same number for -180 and 180.
    auto key = [](const GeoPosition& p) {
        // -180 becomes -1,800,000 + 3,600,000 = 1,800,000, and 180 gives 5,400,000 % 3,600,000,
        // the same. Rounding first keeps tiny floating-point differences from splitting one cell
        // into two keys.
        return std::pair{std::lround(p.latitude * 1e4), (std::lround(p.longitude * 1e4) + 3'600'000) % 3'600'000};
    };
    for (const auto& cell : MapItemGen::CellCorners({-17.7123, 179.9998}))
        east[key(cell)] = MapItemGen::CellSeed(777, cell.latitude, cell.longitude);
    int shared = 0;
    for (const auto& cell : MapItemGen::CellCorners({-17.7123, -179.9998})) {
        auto found = east.find(key(cell));
        if (found == east.end()) continue;
        ++shared;
        EXPECT_EQ(found->second, MapItemGen::CellSeed(777, cell.latitude, cell.longitude));
    }
    // The eastern columns run from 179.994 to 180.0035, the western ones from 179.996 to 180.0055
    // on the same scale. They overlap from 179.996 to 180.0035, which is 16 columns in each of 20
    // rows.
    EXPECT_EQ(shared, 20 * 16);
}

// CellDigits drops the sign and the whole degrees: -33.8730 is 338730 ten-thousandths, of which
// 8730 stays. Corners a whole degree apart therefore share their digits.
TEST(SpawnerGrid, CellSeedsComeFromTheLastFourDigits) {
    for (auto [coordinate, digits] : {std::pair{35.6765, 6765},
                                      {139.767, 7670},
                                      {-33.8730, 8730},
                                      {0.0005, 5},
                                      {-0.005, 50},
                                      {-179.9995, 9995},
                                      {-180.0, 0}})
        EXPECT_EQ(MapItemGen::CellDigits(coordinate), digits) << coordinate;
    // The latitude fills the low four digits and the longitude the next four: 1000 + 6765 +
    // 76,700,000 = 76,707,765.
    EXPECT_EQ(MapItemGen::CellSeed(1000, 35.6765, 139.7670), 1000 + 6765 + 10000 * 7670);
    // One past the largest 32-bit value wraps to the smallest, so the sum must be made without
    // signed overflow, which C++ leaves undefined.
    EXPECT_EQ(MapItemGen::CellSeed(INT32_MAX, 0.0001, 0.0), INT32_MIN);
    // Cutting goes towards zero on both sides: -0.0009 becomes 0, not -0.001.
    for (auto [value, truncated] : {std::pair{35.68149, 35.681}, {-33.8688, -33.868}, {0.0009, 0.0}, {-0.0009, 0.0}})
        EXPECT_DOUBLE_EQ(MapItemGen::ToRoundDown(value, 3), truncated) << value;
}

}  // namespace
