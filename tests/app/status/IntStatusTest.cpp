/*
 * Tests the integer player values stored in the intstatus table, through the SQLite repository,
 * through DBAccessManager, which shares the table, and through RepositoryLocator. After most calls
 * the rows are read straight from the database, because a read can itself write: the first Load of
 * a value stores its default.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "app/status/DBAccessManager.h"
#include "app/status/RepositoryLocator.h"
#include "app/status/SQLiteIntStatusRepository.h"

using Quarn::Models::IntStatus::IIntStatusRepository;
using Quarn::Models::IntStatus::KeyName;
using Quarn::Models::IntStatus::SQLiteIntStatusRepository;
using Quarn::ServiceLocator::RepositoryLocator;
using testing::ElementsAre;

namespace {

class IntStatusTest : public TempDataFolderTest {
  protected:
    // name, value of every row, in the order stored.
    std::vector<std::string> Rows() {
        // The result is one flat list with two strings per row, so a table with money at 0 gives
        // "money", "0".
        return DBHelper::Read(DBHelper::StatusDBPath(), "select name, value from intstatus order by id");
    }
    // Writes past the repository, which is the way to get two rows of one name for the error test.
    void InsertRow(const char* name, int value) {
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), "insert into intstatus (name, value) values (?, ?)",
                           {name, value});
    }
    // Returns a marker text when nothing is thrown, so a missing error shows up as a failed
    // comparison with a readable message.
    std::string MessageOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(nothing raised)";
    }
};

TEST_F(IntStatusTest, TheFirstReadStoresTheDefault) {
    SQLiteIntStatusRepository repo;
    EXPECT_EQ(repo.Load(KeyName::money, 0), 0);
    EXPECT_THAT(Rows(), ElementsAre("money", "0"));
    EXPECT_EQ(repo.Load(KeyName::money, 50), 0);  // stored now: the default no longer counts
    EXPECT_TRUE(repo.Save(KeyName::hp, 30));
    // The second Save changes the existing row: hp appears once, with 25.
    EXPECT_TRUE(repo.Save(KeyName::hp, 25));
    EXPECT_THAT(Rows(), ElementsAre("money", "0", "hp", "25"));
    EXPECT_EQ(repo.Load(KeyName::hp, 99), 25);
    repo.Delete("hp");
    EXPECT_THAT(Rows(), ElementsAre("money", "0"));

    Quarn::DB::DBAccessManager manager;
    // This read stores exp with 0, and only because of that does the update below find a row to
    // change.
    EXPECT_EQ(manager.GetIntPlayerStatus("exp", 0), 0);
    manager.UpdateIntPlayerStatus("exp", 120);
    manager.UpdateIntPlayerStatus("ex_exp", 5);  // never read, so not stored
    EXPECT_EQ(manager.GetIntPlayerStatus("exp", 0), 120);
    EXPECT_THAT(Rows(), ElementsAre("money", "0", "exp", "120"));
}

TEST_F(IntStatusTest, TwoRowsOfOneNameAreAnError) {
    SQLiteIntStatusRepository repo;
    // Creates the table, which the raw inserts need.
    repo.PrepareForFirstUse();
    InsertRow("wp", 3);
    InsertRow("wp", 4);
    InsertRow("pray_skill_point", 1);
    InsertRow("pray_skill_point", 2);
    // Repository and manager each do their own check, and their messages differ by the word Level
    // at the front.
    EXPECT_EQ(MessageOf([&] { repo.Load(KeyName::wp, 0); }), "レコード数が２つ以上あります");
    Quarn::DB::DBAccessManager manager;
    EXPECT_EQ(MessageOf([&] { manager.GetIntPlayerStatus("pray_skill_point", 0); }),
              "Levelレコード数が２つ以上あります");
    // Eight strings are the four inserted rows; the failed reads neither added nor removed one.
    EXPECT_EQ(Rows().size(), 8u);
}

TEST_F(IntStatusTest, OnlyTheKeyFormsCreateTheTable) {
    SQLiteIntStatusRepository repo;
    // The order matters: the calls by string have to come before the first call by key, which
    // creates the table for all later ones.
    EXPECT_THROW(repo.HasRecord("money"), DBError);
    EXPECT_THROW(repo.Load("money", 0), DBError);
    EXPECT_EQ(repo.Load(KeyName::init_game, 1), 1);
    EXPECT_TRUE(repo.HasRecord("init_game"));
}

class FakeRepository : public IIntStatusRepository {
  public:
    int Load(KeyName key, int defaultValue) override {
        calls.push_back("load " + std::string(Engine::EnumName(key)));
        // One more than the default, so the caller can tell the fake's answer from a default
        // handed straight back: 4 gives 5.
        return defaultValue + 1;
    }
    bool Save(KeyName key, int value) override {
        calls.push_back("save " + std::string(Engine::EnumName(key)) + " " + std::to_string(value));
        return true;
    }
    void PrepareForFirstUse() override {}
    std::vector<std::string> calls;
};

TEST_F(IntStatusTest, ARegisteredRepositoryTakesEveryLaterCall) {
    RepositoryLocator::GetIntStatusRepository().Load(KeyName::heart_coin, 2);
    EXPECT_THAT(Rows(), ElementsAre("heart_coin", "2"));

    auto fake = std::make_unique<FakeRepository>();
    // Taken before the move, because the locator owns the fake afterwards. The pointer is good
    // only as long as the locator keeps it.
    FakeRepository* seen = fake.get();
    RepositoryLocator::RegisterIntStatusRepository(std::move(fake));
    EXPECT_EQ(RepositoryLocator::GetIntStatusRepository().Load(KeyName::virture, 4), 5);
    RepositoryLocator::GetIntStatusRepository().Save(KeyName::hunger, 80);
    EXPECT_THAT(seen->calls, ElementsAre("load virture", "save hunger 80"));
    // Neither call to the fake reached the database, which still holds just the row written before
    // the registration.
    EXPECT_THAT(Rows(), ElementsAre("heart_coin", "2"));
}

}  // namespace
