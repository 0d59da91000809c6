/*
 * Shows that calls made while a DBTransaction is open on a database are stored together or not at
 * all. The DBHelper calls take no transaction argument; they join the scope through the database
 * text, so Add is written the same way inside and outside one. Commit on the outermost scope
 * stores the work, while a missing Commit or a failed call drops it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/db/TempDataFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DBTransactionTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        db_ = DBHelper::StatusDBPath();
        DBHelper::ExeQuery(db_, "create table t (id integer primary key autoincrement, name text)");
    }
    void Add(const char* name) { DBHelper::ExeQuery(db_, "insert into t (name) values (?)", {name}); }
    // What is stored, read once no scope is open.
    std::vector<std::string> Stored() { return DBHelper::Read(db_, "select name from t order by id"); }
    std::string db_;
};

TEST_F(DBTransactionTest, CallsInAScopeLandTogetherAtCommit) {
    {
        DBTransaction tx(db_);
        Add("a");
        EXPECT_EQ(DBHelper::Insert(db_, "insert into t (name) values (?)", {"b"}), 2);
        // Calls inside the scope see its own changes.
        EXPECT_EQ(DBHelper::Count(db_, "select count(*) from t"), 2);
        tx.Commit();
    }
    EXPECT_THAT(Stored(), ElementsAre("a", "b"));
}

TEST_F(DBTransactionTest, NothingLandsWithoutCommitOrAfterAFailedCall) {
    try {
        // Declared inside the try block, so the throw destroys it before the handler runs, and the
        // read below finds no scope open.
        DBTransaction tx(db_);
        Add("a");
        throw std::runtime_error("the step gave up");
    } catch (const std::runtime_error&) {
    }
    EXPECT_THAT(Stored(), IsEmpty());

    // A failure that the caller swallowed still spoils the scope.
    DBTransaction tx(db_);
    Add("b");
    EXPECT_THROW(DBHelper::ExeQuery(db_, "insert into missing (name) values (?)", {"c"}), DBError);
    // Goes through without an error although the scope is already lost; it is Commit that reports
    // the failure.
    Add("d");
    EXPECT_THROW(tx.Commit(), DBError);
    EXPECT_THAT(Stored(), IsEmpty());
    // tx still exists here, but its failed Commit has ended the scope, so this insert is stored at
    // once.
    Add("after");
    EXPECT_THAT(Stored(), ElementsAre("after"));
}

TEST_F(DBTransactionTest, NestedScopesJoinTheOutermost) {
    {
        DBTransaction outer(db_);
        Add("a");
        {
            DBTransaction inner(db_);
            Add("b");
            // Marks the inner part as done; b is stored together with a at the outer Commit.
            inner.Commit();
        }
        // Another database is not part of the scope: its calls land at once.
        DBHelper::ExeQuery(DBHelper::MapDBPath(), "create table m (id integer primary key autoincrement)");
        EXPECT_TRUE(DBHelper::HasTable(DBHelper::MapDBPath(), "m"));
        outer.Commit();
    }
    EXPECT_THAT(Stored(), ElementsAre("a", "b"));

    DBTransaction outer(db_);
    Add("c");
    { DBTransaction inner(db_); }  // ended without its Commit
    // The inner scope that ended without Commit spoils the outer one, so c is dropped and the rows
    // from before remain.
    EXPECT_THROW(outer.Commit(), DBError);
    EXPECT_THAT(Stored(), ElementsAre("a", "b"));
}

}  // namespace
