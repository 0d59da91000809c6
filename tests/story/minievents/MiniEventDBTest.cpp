/*
 * Checks how mini event records are turned into JSON, stored, found, overwritten, deleted and
 * expired. The database tests work in a data folder of their own with a virtual clock at a fixed
 * second, so expiry can be tested to the second. Each test that touches rows creates the table
 * first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "platform/core/Clock.h"
#include "platform/core/Paths.h"
#include "story/minievents/MiniEventDB.h"

namespace {

using Scenario = MiniEventManager::Scenario;
using State = MiniEventManager::State;

// Lies below 2147483647, so this moment and its neighbours fit the record's 32-bit expiry; the
// casts in the expiry test rely on that.
constexpr std::int64_t kNow = 1'700'000'000;

MiniEventDB::EventParam Record(Scenario scenario, std::int32_t seed, std::int32_t expireTime) {
    return {MiniEventManager::VERSION, scenario, State::generated, seed, expireTime};
}

class MiniEventDBTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(kNow);
    }
    void TearDown() override { Engine::Clock::Reset(); }
};

TEST(MiniEventRecord, IsStoredAsCompactJsonWithEnumerationsAsNumbers) {
    const MiniEventDB::EventParam record = Record(Scenario::encount_blacksmith, -5, 0);
    // Key order and enumeration numbers are part of the stored form: encount_blacksmith is written
    // as 1000001 and generated as 1. Renumbering an enumerator would change what saved records
    // mean.
    EXPECT_EQ(record.ToJson(), R"({"version":1,"scenario":1000001,"state":1,"seed":-5,"expireTime":0})");
    EXPECT_EQ(MiniEventDB::EventParam::FromJson(record.ToJson()), record);
}

TEST_F(MiniEventDBTest, TheEmptyRecordNeedsNoDatabaseAndNeverExpires) {
    // The id -1 stands for no event, and Load answers it with a fixed record whose expiry is the
    // largest 32-bit value.
    const MiniEventDB::EventParam empty = MiniEventDB::Load(-1);
    EXPECT_EQ(empty, (MiniEventDB::EventParam{0, Scenario::none, State::none, 0, 2147483647}));
    EXPECT_FALSE(empty.IsExpired(2147483646));
    // The missing file shows that the answer came without opening the database, as SQLite would
    // have created it.
    EXPECT_FALSE(std::filesystem::exists(Engine::Paths::DataDir() / "status.sqlite"));
}

TEST_F(MiniEventDBTest, RecordsAreInsertedReadSavedAndDeletedByID) {
    MiniEventDB::CreateTable();
    MiniEventDB::CreateTable();  // a second start finds the table and its index in place
    const std::int64_t first = MiniEventDB::Insert(Record(Scenario::pick_gold, 7, 100));
    const std::int64_t second = MiniEventDB::Insert(Record(Scenario::rest_area, 8, 200));
    EXPECT_TRUE(MiniEventDB::HasRecord(first));
    EXPECT_EQ(MiniEventDB::Load(second), Record(Scenario::rest_area, 8, 200));

    MiniEventDB::Save(Record(Scenario::pick_ring, 9, 300), first);
    EXPECT_EQ(MiniEventDB::Load(first).scenario, Scenario::pick_ring);
    // No row has the id 999, so the record goes in under an id of the table's choosing and becomes
    // the third row.
    MiniEventDB::Save(Record(Scenario::mana_tree, 10, 400), 999);
    EXPECT_FALSE(MiniEventDB::HasRecord(999)) << "saving under an unknown id inserts a new row";

    // The two lists run in parallel: ids[i] belongs to records[i].
    const auto [ids, records] = MiniEventDB::LoadAllWithID();
    ASSERT_EQ(ids.size(), 3u);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(ids[1], second);
    EXPECT_EQ(records[1].seed, 8);
    EXPECT_EQ(records[2].scenario, Scenario::mana_tree);
    EXPECT_EQ(MiniEventDB::LoadAll(), records);

    // With true, the result tells whether a row was really deleted.
    EXPECT_FALSE(MiniEventDB::Delete(999, true));
    EXPECT_TRUE(MiniEventDB::Delete(999, false)) << "unchecked, a delete reports success";
    EXPECT_TRUE(MiniEventDB::Delete(ids[2], true));
    EXPECT_FALSE(MiniEventDB::HasRecord(ids[2]));
    // Unlike -1, an id whose row is gone is an error.
    EXPECT_THROW(MiniEventDB::Load(ids[2]), std::runtime_error);
    // The deleted id was the highest. A plain SQLite rowid would hand it out again, so this holds
    // only if the table remembers the ids it has used.
    EXPECT_GT(MiniEventDB::Insert(Record(Scenario::pick_gold, 1, 1)), ids[2]) << "ids are never given twice";
}

TEST_F(MiniEventDBTest, ExpiryDeletesRecordsWhoseTimeHasComeAndKeepsThoseThatNeverExpire) {
    MiniEventDB::CreateTable();
    MiniEventDB::DeleteExpiredEvents();  // an empty table

    // A positive time that is not after now has come: kNow - 1 and kNow itself go, kNow + 1 stays.
    // Zero and -1 lie before now as well, but mean no expiry, so those records stay.
    const std::vector<std::pair<std::int32_t, bool>> cases{{static_cast<std::int32_t>(kNow - 1), false},
                                                           {static_cast<std::int32_t>(kNow), false},
                                                           {static_cast<std::int32_t>(kNow + 1), true},
                                                           {0, true},
                                                           {-1, true},
                                                           {2147483647, true}};
    std::vector<std::int64_t> ids;
    // Rows go in case by case, so ids[i] belongs to cases[i] in the check below.
    for (const auto& [expireTime, kept] : cases)
        ids.push_back(MiniEventDB::Insert(Record(Scenario::pick_gold, 1, expireTime)));
    MiniEventDB::DeleteExpiredEvents();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(MiniEventDB::HasRecord(ids[i]), cases[i].second) << "expiry " << cases[i].first;
}

}  // namespace
