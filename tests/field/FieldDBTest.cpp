/*
 * Checks the field records, and the files and map rows tied to them, against real SQLite databases
 * in a temporary data folder. A field may have a row in the field table, and once visited also an
 * object database and a storage file; deleting it has to deal with both. FieldExpiryTest stops the
 * clock at kNow and makes the table, so its tests write expiry times as offsets from that moment.
 * Its helpers build each part of a field separately, which lets a test leave one out.
 */
#include <gtest/gtest.h>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "field/FieldDB.h"
#include "field/FieldManager.h"

namespace {

class FieldDBTest : public TempDataFolderTest {};

TEST_F(FieldDBTest, TheTableIsMadeWhenTheFileHasNone) {
    // A file left behind without the table, as by a start that stopped half way.
    DBHelper::ExeQuery(DBHelper::FieldDBPath(), "create table other (id integer)");
    // The database file exists by now, so CreateTable has to ask for the table and cannot go by
    // the file.
    ASSERT_FALSE(DBHelper::HasTable(DBHelper::FieldDBPath(), "field"));
    FieldDB::CreateTable();
    EXPECT_TRUE(DBHelper::HasTable(DBHelper::FieldDBPath(), "field"));
    // The index on the name has to come with the table, also in a file that was there before.
    EXPECT_EQ(DBHelper::Count(DBHelper::FieldDBPath(),
                              "select count(*) from sqlite_master where type = 'index' and name = 'field_name_index'"),
              1);

    DBHelper::ExeQuery(DBHelper::FieldDBPath(), "insert into field (field_name, json) values (?, ?)", {"farm", "{}"});
    FieldDB::CreateTable();
    EXPECT_EQ(DBHelper::Count(DBHelper::FieldDBPath(), "select count(*) from field"), 1) << "a second call keeps rows";
}

}  // namespace

namespace {

// Saves one record twice and reads it back, with values that are hard to store: a negative seed,
// both kinds of quotes, and the largest 32-bit time.
TEST_F(FieldDBTest, RecordsRoundTripInTheirKeyOrder) {
    FieldDB::CreateTable();
    FieldDB::FieldParam p;
    p.version = "2.0.0";
    p.type = Quarn::Field::FieldType::cave_dungeon;
    p.state = Quarn::Field::FieldState::share;
    // The name is the type's name, the map object's id, a dot and the seed, so 57 and -42 give
    // "cave_dungeon57.-42".
    p.fieldName = Quarn::Field::FieldManager::GenFieldName(p.type, 57, -42);
    p.readableName = "Bob's \"Den\"";
    p.mapObjID = 57;
    p.seed = -42;
    p.expireTime = 2147483647;
    EXPECT_EQ(p.fieldName, "cave_dungeon57.-42");
    // The first 40 characters pin the key order: version, type, state, then a key that starts with
    // g. Type and state are written as numbers, here 4 and 1, so renumbering those enums would
    // change the meaning of stored records.
    EXPECT_EQ(p.ToJson().substr(0, 40), R"({"version":"2.0.0","type":4,"state":1,"g)");
    // TryLoad gives an empty result for a name without a record, where Load, at the end of this
    // test, throws.
    EXPECT_FALSE(FieldDB::TryLoad(p.fieldName));
    FieldDB::Save(p.fieldName, p);
    // A changed level shows that the second save replaced the row's content and was not dropped as
    // a duplicate.
    p.level = 3;
    FieldDB::Save(p.fieldName, p);
    EXPECT_EQ(FieldDB::LoadAll(), std::vector<FieldDB::FieldParam>{p}) << "a second save rewrites the one row";
    EXPECT_THROW(FieldDB::Load("farm"), std::logic_error);
}

}  // namespace

#include <fstream>

#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "story/minievents/MiniEventDB.h"
#include "worldmap/spawner/MapItemGen.h"

namespace {

using Quarn::Field::FieldType;

class FieldExpiryTest : public FieldDBTest {
  protected:
    void SetUp() override {
        FieldDBTest::SetUp();
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(kNow);
        FieldDB::CreateTable();
    }
    // The clock is shared by the whole process, so without this later tests would run at kNow.
    void TearDown() override { Engine::Clock::Reset(); }
    static constexpr std::int32_t kNow = 1'800'000'000;

    // Stores a record at once and hands back a copy; a change to the copy reaches the database
    // only through another Save.
    static FieldDB::FieldParam Record(const std::string& name, std::int32_t expireTime) {
        FieldDB::FieldParam p;
        p.version = "2.0.0";
        p.type = FieldType::castle_dungeon;
        p.fieldName = name;
        p.expireTime = expireTime;
        FieldDB::Save(name, p);
        return p;
    }
    // Leaves what a visit leaves, an object database with its table and an empty storage file, but
    // no row in the field table. The folder comes first, since neither SQLite nor an ofstream
    // makes missing folders.
    static void Visit(const std::string& name) {
        std::filesystem::create_directories(FieldDB::ObjectDBFile(name).parent_path());
        DBHelper::ExeQuery(std::string(DBHelper::DBPathPrefix) + FieldDB::ObjectDBFile(name).string(),
                           "create table field_object (id integer primary key, type text, json text)");
        std::ofstream(FieldDB::StorageDBFile(name)) << "";
    }
    // Takes raw text, so that a test can also write a damaged file.
    static void SaveLocation(const std::string& text) { std::ofstream(FieldDB::LocationFile()) << text; }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& p : FieldDB::LoadAll()) names.push_back(p.fieldName);
        return names;
    }
};

TEST_F(FieldExpiryTest, AtStartUpFieldsWhoseTimeHasComeGoExceptTheOneTheSavedLocationNames) {
    // Zero and negative times mean that a field never expires. For the others the limit itself
    // counts as expired: with kNow at 1,800,000,000 a field of that second goes, and one of
    // 1,800,000,001 stays.
    Record("never", 0);
    Record("negative", -5);
    Record("now", kNow);
    Record("past", kNow - 1);
    Record("future", kNow + 1);
    // This one has expired too, and only the saved location, which names it, keeps it in the first
    // pass.
    Record("resumed", kNow - 100);
    Record("conquered", 2147483647);
    Visit("past");
    SaveLocation(R"({"position":{"x":1.0,"y":0.0,"z":2.0},"fieldName":"resumed"})");
    FieldDB::DeleteExpiredFields(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"never", "negative", "future", "resumed", "conquered"}));
    EXPECT_FALSE(FieldDB::IsVisited("past"));
    EXPECT_FALSE(std::filesystem::exists(FieldDB::StorageDBFile("past"))) << "its files go with the record";

    // Once the location names another field, or cannot be read, the spared field goes too.
    SaveLocation("{not json");
    FieldDB::DeleteExpiredFields(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"never", "negative", "future", "conquered"}));
}

TEST_F(FieldExpiryTest, DeletingAFieldTellsWhetherThereWasOneAndCollectsItsSymbolsEvents) {
    EXPECT_FALSE(FieldDB::Delete("missing"));
    Record("cave", kNow + 10);
    EXPECT_FALSE(FieldDB::IsVisited("cave"));
    EXPECT_TRUE(FieldDB::Delete("cave")) << "a field never entered has only its row";
    EXPECT_FALSE(FieldDB::HasRecord("cave"));

    // No record is saved for "forest": the symbols' events are found through the object database
    // alone.
    Visit("forest");
    MiniEventDB::CreateTable();
    const MiniEventDB::EventParam event{1, MiniEventManager::Scenario::rest_area, MiniEventManager::State::generated, 1,
                                        -1};
    // Both events have the same content and differ only in their ids, so the one that remains
    // shows that the deletion goes by id.
    const std::int64_t symbolsEvent = MiniEventDB::Insert(event);
    const std::int64_t otherEvent = MiniEventDB::Insert(event);
    const std::string db = std::string(DBHelper::DBPathPrefix) + FieldDB::ObjectDBFile("forest").string();
    DBHelper::ExeQuery(db, "insert into field_object (type, json) values ('event_symbol', ?)",
                       {R"({"seed":1,"rarity":2,"eventID":)" + std::to_string(symbolsEvent) + "}"});
    // An eventID of -1 stands for a symbol without an event. The crop below has an eventID as well
    // but is not a symbol, so neither of the two adds to the returned ids.
    DBHelper::ExeQuery(db, "insert into field_object (type, json) values ('event_symbol', ?)",
                       {std::string(R"({"seed":1,"rarity":2,"eventID":-1})")});
    DBHelper::ExeQuery(db, "insert into field_object (type, json) values ('crop', ?)",
                       {std::string(R"({"eventID":9})")});
    EXPECT_EQ(FieldDB::DeleteEventDBinFieldSymbol(db), std::vector<std::int64_t>{symbolsEvent});
    EXPECT_FALSE(MiniEventDB::HasRecord(symbolsEvent)) << "a symbol's event goes with its field";
    EXPECT_TRUE(MiniEventDB::HasRecord(otherEvent));
}

TEST_F(FieldExpiryTest, FixedFieldsAreUniqueSharedAndNeverExpire) {
    for (FieldType type : {FieldType::farm, FieldType::dungeon}) {
        const FieldDB::FieldParam p = FieldDB::FixedFieldParam(type);
        EXPECT_EQ(p.genType, Quarn::Field::GenType::unique);
        EXPECT_EQ(p.state, Quarn::Field::FieldState::share);
        // The largest 32-bit time lies beyond any clock value that fits the type, so the field
        // stays.
        EXPECT_EQ(p.expireTime, 2147483647);
        EXPECT_FALSE(p.IsExpiredAt(kNow));
        EXPECT_EQ(p.sceneName, type == FieldType::farm ? "NewFarm" : "TestDungeon");
    }
    // A cave is generated and has no fixed record to give, so asking for one throws.
    EXPECT_THROW(FieldDB::FixedFieldParam(FieldType::cave_dungeon), std::invalid_argument);
}

TEST_F(FieldExpiryTest, CoordinatesComeFromTheHouseOrTheEntranceRow) {
    MapItemGen::InitMapObjectTable();
    // The coordinates go in as floats. These values are exact in binary, so they can be compared
    // as doubles afterwards.
    const std::int64_t house = MapItemGen::InsertMapObject(35.5f, 139.25f, "{}", "house", 1, 0);
    const std::int64_t entrance = MapItemGen::InsertMapObject(36.5f, 140.25f, "{}", "dungeon", 1, kNow + 10);
    (void)house;
    FieldDB::FieldParam farm = FieldDB::FixedFieldParam(FieldType::farm);
    // The farm's record holds no id of a map row; its place is that of the "house" row.
    ASSERT_TRUE(FieldDB::GetCoodinatesFromMapDB(farm));
    EXPECT_DOUBLE_EQ(FieldDB::GetCoodinatesFromMapDB(farm)->latitude, 35.5);
    FieldDB::FieldParam cave = Record("cave", kNow + 10);
    EXPECT_FALSE(FieldDB::GetCoodinatesFromMapDB(cave)) << "no entrance";
    // Other fields are placed through mapObjID, the id of their entrance. Without an entrance, or
    // with an id whose row is gone, the result is empty and nothing throws.
    cave.mapObjID = entrance;
    EXPECT_DOUBLE_EQ(FieldDB::GetCoodinatesFromMapDB(cave)->longitude, 140.25);
    cave.mapObjID = entrance + 100;
    EXPECT_FALSE(FieldDB::GetCoodinatesFromMapDB(cave)) << "the entrance's row has gone";
}

TEST_F(FieldExpiryTest, RenamingADungeonWithoutAMapRowStillRenamesItsRecord) {
    MapItemGen::InitMapObjectTable();
    FieldDB::FieldParam p = Record("castle3.9", kNow + 10);
    p.mapObjID = 3;  // no such row
    // Record has already stored the row without the map id, so it is saved again.
    FieldDB::Save(p.fieldName, p);
    Engine::Object& o = Engine::Object::Create("Manager");
    auto& manager = o.AddComponent<Quarn::Field::FieldManager>();
    manager.SetFieldParam(p);
    // The apostrophe would end a string in SQL pasted together from text, so the name also checks
    // how it is passed on.
    EXPECT_NO_THROW(manager.ChangeReadableName("Ann's Keep"));
    EXPECT_EQ(FieldDB::Load(p.fieldName).readableName, "Ann's Keep");
    EXPECT_EQ(manager.ReadableName(), "Ann's Keep");

    // With a map row present, the rename must also reach the readable name kept in that row's
    // JSON.
    const std::int64_t row =
        MapItemGen::InsertMapObject(1, 2, R"({"readableFieldName":"old"})", "dungeon", 3, kNow + 10);
    p.mapObjID = row;
    manager.SetFieldParam(p);
    manager.ChangeReadableName("New Keep");
    EXPECT_NE(DBHelper::Read(DBHelper::MapDBPath(), "select json from map_object where id = ?", {row})
                  .front()
                  .find("New Keep"),
              std::string::npos);
    // The world is global, so the Manager made here would otherwise still stand in the next test.
    Engine::World::Get().Reset();
}

}  // namespace

namespace {

TEST_F(FieldDBTest, AFieldNameNeverLeadsOutOfTheFieldFolder) {
    // A dot within a name is fine, as generated names have one before the seed. Refused are the
    // empty name, "." and "..", and whatever holds a slash or a backslash, which separates folders
    // on Windows.
    for (auto [name, safe] : {std::pair{"cave_dungeon57.-42", true},
                              {"NewFarm", true},
                              {"..", false},
                              {".", false},
                              {"", false},
                              {"../../settings", false},
                              {"a/b", false},
                              {"a\\b", false}})
        EXPECT_EQ(FieldDB::IsSafeFieldName(name), safe) << name;
    // The functions that build paths throw for such a name, so no caller gets a path that leads
    // outside.
    EXPECT_THROW(FieldDB::ObjectDBFile("../status"), std::invalid_argument);
    EXPECT_THROW(FieldDB::StorageDBFile(".."), std::invalid_argument);

    // A record of such a name (a damaged database) is deleted without touching any file outside.
    FieldDB::CreateTable();
    FieldDB::FieldParam p;
    p.fieldName = "../status";
    p.expireTime = 1;
    FieldDB::Save(p.fieldName, p);
    // The status database lies outside the field folder; its table must outlast the deletion.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "create table kept (id integer)");
    // Unlike the path functions, IsVisited and Delete do not throw on such a name, so a damaged
    // record can still be cleared away.
    EXPECT_FALSE(FieldDB::IsVisited(p.fieldName));
    EXPECT_TRUE(FieldDB::Delete(p.fieldName));
    EXPECT_FALSE(FieldDB::HasRecord(p.fieldName));
    EXPECT_TRUE(DBHelper::HasTable(DBHelper::StatusDBPath(), "kept"));
}

}  // namespace
