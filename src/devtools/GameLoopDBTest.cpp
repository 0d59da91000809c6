/*
 * Runs two database checks through DBHelper and MapItemGen and logs the steps. The first takes one
 * row of a separate test database through insert, update and delete, reading it back after each;
 * the second compares the number of chest rows before and after a batch of inserts. The row
 * helpers keep no state between calls, so CreateTable has to run before them. A DBError is not
 * caught here and skips the steps that remain, the closing DeleteOldDB among them; the next run's
 * opening call then removes the old file.
 */
#include "devtools/GameLoopDBTest.h"

#include <climits>
#include <filesystem>

#include "app/db/DBConnection.h"
#include "app/db/DBHelper.h"
#include "app/random/RandomFunctions.h"
#include "platform/core/Clock.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "worldmap/spawner/MapItemGen.h"

namespace Quarn::GameLoopTest {

namespace {

std::filesystem::path TestDBFile() {
    return DBHelper::GetDBFilePath(DBHelper::TestDBPath());
}

int ReadAndLog(std::string_view name) {
    int value = GameLoopDBTest::ReadData(name);
    Engine::Log::Info("Read Data: {}", value);
    return value;
}

std::int64_t CountChests() {
    return DBHelper::Count(DBHelper::MapDBPath(), "select count(*) from map_object where type = ?",
                           {std::string("chest")});
}

}  // namespace

// Does nothing when there is no file, so SimpleStatusTest can use it both for a fresh start and
// for its clean-up.
void GameLoopDBTest::DeleteOldDB() {
    std::filesystem::path file = TestDBFile();
    if (!std::filesystem::exists(file)) return;
    Engine::Log::Warning("Detected Old File Exists. I will delete");
    DBConnection::RemoveFile(file);
    Engine::Log::Info("Deleted Old Data");
}

void GameLoopDBTest::CreateTable() {
    DBHelper::ExeQuery(DBHelper::TestDBPath(), CreateTableQuery);
}

// The table does not make names unique: inserting "hp" twice leaves two rows, and ReadData then
// gives -1.
void GameLoopDBTest::InsertData(std::string_view name, int value) {
    DBHelper::ExeQuery(DBHelper::TestDBPath(), "insert into intstatus (name, value) values (?, ?)",
                       {std::string(name), value});
}

void GameLoopDBTest::UpdateData(std::string_view name, int value) {
    // Values bind to the question marks in order, so the value comes first here, the reverse of
    // InsertData.
    DBHelper::ExeQuery(DBHelper::TestDBPath(), "update intstatus set value = ? where name = ?",
                       {value, std::string(name)});
}

int GameLoopDBTest::ReadData(std::string_view name) {
    auto values =
        DBHelper::Read(DBHelper::TestDBPath(), "select value from intstatus where name = ?", {std::string(name)});
    // A stored -1 reads the same as a missing row, so the checks write other values.
    if (values.size() != 1) return -1;
    return std::stoi(values[0]);
}

void GameLoopDBTest::DeleteData(std::string_view name) {
    DBHelper::ExeQuery(DBHelper::TestDBPath(), "delete from intstatus where name = ?", {std::string(name)});
}

bool GameLoopDBTest::SimpleStatusTest() {
    DeleteOldDB();
    CreateTable();
    Engine::Log::Info("Created Table");
    InsertData(HPName, 100);
    Engine::Log::Info("Inserted Data");
    bool ok = ReadAndLog(HPName) == 100;
    UpdateData(HPName, 200);
    Engine::Log::Info("Updated Data");
    // The read stands before "&& ok" so that it still runs and is logged after an earlier
    // mismatch.
    ok = ReadAndLog(HPName) == 200 && ok;
    DeleteData(HPName);
    Engine::Log::Info("Deleted Data");
    ok = ReadAndLog(HPName) == -1 && ok;
    DeleteOldDB();
    return ok && !std::filesystem::exists(TestDBFile());
}

bool GameLoopDBTest::MapObjectTest() {
    MapItemGen::InitMapObjectTable();
    MapItemGen::InitPlantTable();
    std::int64_t before = CountChests();
    Engine::Random& random = Engine::Random::Global();
    for (int i = 0; i < kMapObjectCount; ++i) {
        // Adding i gives successive turns different numbers even while the clock stays within one
        // second.
        Utility::DryRand(5, static_cast<std::int32_t>(Engine::Clock::UnixTime() + i));
        int rarity = Utility::RandomChoice(ChestRarities);
        // The same seed goes into the chest's JSON and into its row.
        std::int32_t seed = random.Range(INT_MIN, INT_MAX);
        int difficulty = Utility::RandomChoice(Difficulties);
        G::LockTrapType trap = Utility::RandomChoice(Traps);
        std::string json = MapItemGen::GenMapChestParamJSON(rarity, seed, difficulty, Engine::EnumName(trap));
        Engine::Log::Info("{}", json);
        float lat = random.Range(-180.0f, 180.0f);
        float lon = random.Range(-180.0f, 180.0f);
        std::int32_t expire = random.Range(0, INT_MAX);
        MapItemGen::InsertMapObject(lat, lon, json, "chest", seed, expire);
    }
    // Only the growth counts: 40 chests before and 1040 after pass. The new rows stay in the map
    // database.
    return CountChests() - before == kMapObjectCount;
}

}  // namespace Quarn::GameLoopTest
