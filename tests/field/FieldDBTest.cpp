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
    ASSERT_FALSE(DBHelper::HasTable(DBHelper::FieldDBPath(), "field"));
    FieldDB::CreateTable();
    EXPECT_TRUE(DBHelper::HasTable(DBHelper::FieldDBPath(), "field"));
    EXPECT_EQ(DBHelper::Count(DBHelper::FieldDBPath(),
                              "select count(*) from sqlite_master where type = 'index' and name = 'field_name_index'"),
              1);

    DBHelper::ExeQuery(DBHelper::FieldDBPath(), "insert into field (field_name, json) values (?, ?)", {"farm", "{}"});
    FieldDB::CreateTable();
    EXPECT_EQ(DBHelper::Count(DBHelper::FieldDBPath(), "select count(*) from field"), 1) << "a second call keeps rows";
}

}  // namespace

namespace {

TEST_F(FieldDBTest, RecordsRoundTripInTheirKeyOrder) {
    FieldDB::CreateTable();
    FieldDB::FieldParam p;
    p.version = "2.0.0";
    p.type = Quarn::Field::FieldType::cave_dungeon;
    p.state = Quarn::Field::FieldState::share;
    p.fieldName = Quarn::Field::FieldManager::GenFieldName(p.type, 57, -42);
    p.readableName = "Bob's \"Den\"";
    p.mapObjID = 57;
    p.seed = -42;
    p.expireTime = 2147483647;
    EXPECT_EQ(p.fieldName, "cave_dungeon57.-42");
    EXPECT_EQ(p.ToJson().substr(0, 40), R"({"version":"2.0.0","type":4,"state":1,"g)");
    EXPECT_FALSE(FieldDB::TryLoad(p.fieldName));
    FieldDB::Save(p.fieldName, p);
    p.level = 3;
    FieldDB::Save(p.fieldName, p);
    EXPECT_EQ(FieldDB::LoadAll(), std::vector<FieldDB::FieldParam>{p}) << "a second save rewrites the one row";
    EXPECT_THROW(FieldDB::Load("farm"), std::logic_error);
}

}  // namespace
