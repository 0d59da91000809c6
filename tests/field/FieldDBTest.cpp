#include <gtest/gtest.h>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "field/FieldDB.h"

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
