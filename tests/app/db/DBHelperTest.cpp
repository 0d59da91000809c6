/*
 * Runs DBHelper against real SQLite files in a temporary data folder, from bound values and cells
 * read as text to damaged files and the write-ahead log kept beside a database. Queries name their
 * database by a text starting with URI=file:, and GetDBFilePath turns that into the path through
 * which the tests inspect the file itself. Connections outlive a single call, so the tests that
 * copy, replace or delete a file depend on when its log is folded in or dropped. The second
 * fixture adds a content folder, from which a catalogue is copied into the data folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <locale>
#include <thread>

#include "app/db/DBConnection.h"
#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "platform/io/Files.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A locale that writes 2,5 for two and a half.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

class DBHelperTest : public TempDataFolderTest {
  protected:
    // The base sets the folder; the statement here creates the database file. The columns cover
    // text, integer and real, and rows that are inserted by name alone leave n and r NULL.
    void SetUp() override {
        TempDataFolderTest::SetUp();
        db_ = DBHelper::StatusDBPath();
        DBHelper::ExeQuery(db_,
                           "create table if not exists t (id integer primary key autoincrement, name text, "
                           "n integer, r real)");
    }
    // Ids grow with each insert, so the names come back in the order in which they were stored.
    std::vector<std::string> Names() { return DBHelper::Read(db_, "select name from t order by id"); }
    std::string db_;
};

TEST_F(DBHelperTest, ConnectionTextsNameTheFilesInTheDataFolder) {
    EXPECT_EQ(DBHelper::DbBasePath(), "URI=file:" + dir_.Path().string());
    EXPECT_EQ(DBHelper::StorageDBPath(), "URI=file:" + (dir_ / "storage.sqlite").string());
    EXPECT_EQ(DBHelper::GetDBFilePath(db_), (dir_ / "status.sqlite").string());
    EXPECT_TRUE(Engine::Files::Exists(DBHelper::GetDBFilePath(db_)));
    // The status file exists because SetUp wrote to it. The map database has merely been named,
    // and asking for its path must not create it.
    EXPECT_FALSE(Engine::Files::Exists(DBHelper::GetDBFilePath(DBHelper::MapDBPath())));
    EXPECT_THROW(DBHelper::GetDBFilePath("status.sqlite"), DBError);
}

TEST_F(DBHelperTest, ReadsEveryCellAsText) {
    // Code that formats numbers through the global locale would now write 2.5 as 2,5, and the
    // cells read below must still have a point. The locale object owns the facet and deletes it,
    // so the bare new needs no matching delete.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(DBHelper::Insert(db_, "insert into t (name, n, r) values (?, ?, ?)", {"ash", 7, 2.5}), 1);
    EXPECT_EQ(DBHelper::Insert(db_, "insert into t (name, n, r) values (?, ?, ?)", {nullptr, -3, 0.1}), 2);
    // The global locale belongs to the whole process and would otherwise carry over into later
    // tests.
    std::locale::global(std::locale::classic());

    // Without a column count, the two rows of three cells come back as one flat list of six, row
    // after row.
    EXPECT_THAT(DBHelper::Read(db_, "select name, n, r from t order by id"),
                ElementsAre("ash", "7", "2.5", "", "-3", "0.1"));
    // The last argument is the number of columns and makes Read group the cells by row. Of the n
    // values 7 and -3, just the second is below 0, so one row with id 2 is left.
    auto rows = DBHelper::Read(db_, "select id, name from t where n < ?", {0}, 2);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_THAT(rows[0], ElementsAre("2", ""));
    // The column count must agree with the statement: it selects two columns, so 3 throws instead
    // of cutting the rows in the wrong places.
    EXPECT_THROW(DBHelper::Read(db_, "select id, name from t", {}, 3), DBError);

    EXPECT_TRUE(DBHelper::Read(db_, "select name from t where n > 100").empty());
    EXPECT_TRUE(DBHelper::Read(db_, "select name from t where n > 100", {}, 1).empty());
}

TEST_F(DBHelperTest, ValuesAreBoundNotPastedIntoTheStatement) {
    const std::string sly = "x'); drop table t; --";
    DBHelper::ExeQuery(db_, "insert into t (name) values (?)", {sly});
    EXPECT_THAT(Names(), ElementsAre(sly));
    // Pasted between quotes, this name would turn the condition into one that holds for any table.
    // The false shows that HasTable looks for the whole text as a name.
    EXPECT_FALSE(DBHelper::HasTable(db_, "t' or '1'='1"));
    EXPECT_TRUE(DBHelper::HasTable(db_, "t"));
    EXPECT_FALSE(DBHelper::HasTable(db_, "flag"));

    // A statement and its values must agree in number.
    EXPECT_THROW(DBHelper::ExeQuery(db_, "insert into t (name) values (?)"), DBError);
    EXPECT_THROW(DBHelper::ExeQuery(db_, "insert into t (name) values (?)", {"a", "b"}), DBError);
    // Neither refused call left a row behind, although in the second the first value alone would
    // have fitted.
    EXPECT_THAT(Names(), ElementsAre(sly));
}

TEST_F(DBHelperTest, CountGivesAWholeNumberOrFails) {
    DBHelper::MultipleInsert(db_,
                             {{"insert into t (name) values (?)", {"a"}}, {"insert into t (name) values (?)", {"b"}}});
    EXPECT_EQ(DBHelper::Count(db_, "select count(*) from t"), 2);
    EXPECT_EQ(DBHelper::Count(db_, "select count(*) from t where name = ?", {"b"}), 1);
    // A query that finds no row counts as 0. That differs from the next line, where max gives one
    // row holding NULL, since both inserts left n unset.
    EXPECT_EQ(DBHelper::Count(db_, "select n from t where name = ?", {"absent"}), 0);
    EXPECT_THROW(DBHelper::Count(db_, "select max(n) from t"), DBError);  // NULL
    EXPECT_THROW(DBHelper::Count(db_, "select count(*) from missing"), DBError);
}

TEST_F(DBHelperTest, MultipleInsertStoresAllOrNothing) {
    DBHelper::MultipleInsert(db_, {});
    // The first insert is valid by itself. The second names a table that doesn't exist, and its
    // failure must take the first one back.
    EXPECT_THROW(DBHelper::MultipleInsert(db_, {{"insert into t (name) values (?)", {"first"}},
                                                {"insert into missing (name) values (?)", {"second"}}}),
                 DBError);
    EXPECT_TRUE(Names().empty());
    DBHelper::MultipleInsert(
        db_, {{"insert into t (name) values (?)", {"first"}}, {"insert into t (name) values (?)", {"second"}}});
    EXPECT_THAT(Names(), ElementsAre("first", "second"));
}

TEST_F(DBHelperTest, ADamagedFileIsNamedAndLeftAsItIs) {
    const auto file = dir_ / "map.sqlite";
    // The file needs some content to count as damaged, since SQLite takes a file of zero bytes for
    // a new, empty database.
    const std::string garbage(4096, '\x5a');
    Engine::Files::Replace(file, garbage);
    // Writing, reading and looking for a table are tried in turn. The plus turns each lambda into
    // a plain function pointer; without it the three would have different types, and the loop's
    // list needs a single one.
    for (auto call : {+[] { DBHelper::ExeQuery(DBHelper::MapDBPath(), "create table if not exists m (id integer)"); },
                      +[] { DBHelper::Read(DBHelper::MapDBPath(), "select * from sqlite_master"); },
                      +[] { DBHelper::HasTable(DBHelper::MapDBPath(), "m"); }}) {
        try {
            call();
            ADD_FAILURE() << "a damaged file was used";
        } catch (const DBError& e) {
            EXPECT_THAT(e.what(), HasSubstr(file.string()));
            EXPECT_THAT(e.what(), HasSubstr("damaged"));
        }
    }
    // Compared after the three calls, one of which tried to create a table: a refused file must
    // keep its bytes, so that something may still be recovered from it.
    EXPECT_EQ(Engine::Files::Read(file), garbage);
}

// The journal mode a database file's header names: 1 for a rollback journal, 2 for write-ahead logging.
int HeaderMode(const std::filesystem::path& file) {
    const std::string bytes = Engine::Files::Read(file);
    // Byte 18 of SQLite's file header holds the format version for writing. A file too short to
    // have that byte gives 0, which matches neither mode.
    return bytes.size() > 18 ? bytes[18] : 0;
}

TEST_F(DBHelperTest, AWrittenFileKeepsALogThatAnyOtherConnectionReads) {
    DBHelper::ExeQuery(db_, "insert into t (name) values (?)", {"kept"});
    const std::string file = DBHelper::GetDBFilePath(db_);
    EXPECT_EQ(HeaderMode(file), 2);
    // As another process would see it after this one was killed: the commit is there, the file whole.
    sqlite3* other = nullptr;
    // Opened through SQLite itself, so nothing is shared with the connection that wrote the row,
    // and read-only, so the look can't change the file.
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::string seen;
    sqlite3_exec(
        other, "select name from t; pragma integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += std::string(values[0] ? values[0] : "") + ";";
            // Zero tells sqlite3_exec to go on; another value would stop it before the integrity
            // check's row arrives.
            return 0;
        },
        &seen, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(seen, "kept;ok;");

    // A file that is only read, as a catalogue is, stays byte for byte as it was shipped.
    const auto shipped = dir_ / "shipped.sqlite";
    // Made without DBHelper on purpose: a write through it switches a file to write-ahead logging,
    // as the check above shows, and then mode 1 could not be expected at the end.
    ASSERT_EQ(sqlite3_open(shipped.c_str(), &other), SQLITE_OK);
    sqlite3_exec(other, "create table c (id integer); insert into c values (1)", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    const std::string bytes = Engine::Files::Read(shipped);
    EXPECT_THAT(DBHelper::Read("URI=file:" + shipped.string(), "select id from c"), ElementsAre("1"));
    EXPECT_EQ(Engine::Files::Read(shipped), bytes);
    EXPECT_EQ(HeaderMode(shipped), 1);
}

TEST_F(DBHelperTest, ALongLogIsFoldedBackIntoTheFileWhileItStaysOpen) {
    const std::string file = DBHelper::GetDBFilePath(db_);
    // Three such names make about 12,000 bytes a commit, so 400 commits write some 4.8 million
    // bytes, well beyond the million that the loop below waits for.
    const std::string page(4000, 'x');
    // Well over the thousand pages after which a log is folded back, in commits of a few pages each.
    for (int i = 0; i < 400; ++i)
        DBHelper::ExeQuery(db_, "insert into t (name) values (?), (?), (?)", {page, page, page});
    // The fold runs beside the game; rows reach the database file itself without any connection closing. Unfolded,
    // the file would hold little more than the table's first page; the first fold alone brings hundreds.
    std::error_code ec;
    // Waits at most 600 times 50 ms, or 30 seconds, and stops as soon as the file has grown past
    // the mark.
    for (int wait = 0; wait < 600 && std::filesystem::file_size(file, ec) < 1'000'000; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_GE(std::filesystem::file_size(file, ec), 1'000'000u);
    // 400 commits of three rows each. Rows that are still in the log must be counted along with
    // those already folded in.
    EXPECT_EQ(DBHelper::Count(db_, "select count(*) from t"), 1200);
}

TEST_F(DBHelperTest, AFileReplacedOrRemovedIsNeverReadThroughItsOldLog) {
    DBHelper::ExeQuery(db_, "insert into t (name) values (?)", {"old"});
    const std::filesystem::path file = DBHelper::GetDBFilePath(db_);

    // Another database copied over it, as a restored save would be: its rows, not the old log's.
    const auto other = dir_ / "other.sqlite";
    const std::string otherDb = "URI=file:" + other.string();
    DBHelper::ExeQuery(otherDb, "create table t (id integer primary key autoincrement, name text, n integer, r real)");
    DBHelper::ExeQuery(otherDb, "insert into t (name) values (?)", {"copied"});
    // Must come before the file's bytes are read: while its connection is open, the row may still
    // sit in the log beside it, and a copy of the main file alone would miss it.
    DBConnection::Release(other);
    Engine::Files::Replace(file, Engine::Files::Read(other));
    // db_ was in use on the earlier file. Getting the copied row and not the old one means that
    // the swap was noticed and the earlier log was not applied to the new content.
    EXPECT_THAT(Names(), ElementsAre("copied"));
    DBHelper::ExeQuery(db_, "insert into t (name) values (?)", {"added"});
    EXPECT_THAT(Names(), ElementsAre("copied", "added"));

    // Removed with its log: a new file of the same name starts empty.
    DBConnection::RemoveFile(file);
    // SQLite puts these endings on the log and its shared index. A log left behind could be taken
    // for that of the next file with the same name.
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_FALSE(std::filesystem::exists(file.string() + suffix));
    EXPECT_FALSE(DBHelper::HasTable(db_, "t"));
    EXPECT_EQ(DBHelper::Read(db_, "pragma integrity_check"), std::vector<std::string>{"ok"});
}

}  // namespace

namespace {

// Gives the shipped database a folder of its own, set as the content root, so that it and its copy
// in the data folder are separate files.
class CatalogueCopyTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::Paths::SetContentRoot(content_.Path());
    }
    TempFolder content_;
};

TEST_F(CatalogueCopyTest, OnlyAReadableShippedDatabaseReplacesTheCopy) {
    // Nothing lies in the content folder yet; a missing source is an error and doesn't yield an
    // empty catalogue.
    EXPECT_THROW(DBHelper::CopyStreamingAssetsDB2Persitent("item_catalog.sqlite"), DBError);

    const std::string shipped = "URI=file:" + (content_ / "item_catalog.sqlite").string();
    DBHelper::ExeQuery(shipped, "create table item (id integer primary key autoincrement, name text)");
    DBHelper::ExeQuery(shipped, "insert into item (name) values (?)", {"hp_potion"});
    // The source was written through DBHelper and not released since, so its rows may still be in
    // its log; the copy has to contain them all the same.
    DBHelper::CopyStreamingAssetsDB2Persitent("item_catalog.sqlite");
    EXPECT_THAT(DBHelper::Read(DBHelper::ItemCatalogPath(), "select name from item"), ElementsAre("hp_potion"));

    // The source is now no database at all. The failed call must leave the earlier copy in place,
    // so the last line can still read the potion from it.
    Engine::Files::Replace(content_ / "item_catalog.sqlite", std::string(2048, '\x01'));
    EXPECT_THROW(DBHelper::CopyStreamingAssetsDB2Persitent("item_catalog.sqlite"), DBError);
    EXPECT_THAT(DBHelper::Read(DBHelper::ItemCatalogPath(), "select name from item"), ElementsAre("hp_potion"));
}

}  // namespace
