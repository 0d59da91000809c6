/*
 * Exercises the named whole numbers that Flag keeps in the status database: sums at the limits of
 * int, absent names, and the search by pattern. Add reports an overflow in the log and not by an
 * exception, so the fixture listens there and gathers the lines of level Error. Rows counts in the
 * table itself, because a duplicate row would not show in the value that GetValue returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "app/flags/Flag.h"
#include "platform/core/Log.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class FlagTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
        logToken_ = Engine::Log::AddListener([this](Engine::Log::Level level, std::string_view text) {
            if (level == Engine::Log::Level::Error) errors_.emplace_back(text);
        });
    }
    // The listener holds a pointer to this fixture, so it must be gone before the fixture is; a
    // later error line would otherwise write to a destroyed vector.
    void TearDown() override { Engine::Log::RemoveListener(logToken_); }
    std::int64_t Rows(const char* name) {
        return DBHelper::Count(DBHelper::StatusDBPath(), "select count(*) from flag where name = ?", {name});
    }
    std::vector<std::string> errors_;
    int logToken_ = 0;
};

TEST_F(FlagTest, AddStoresTheSumUnlessItOverflows) {
    // An empty stored means that no row exists before Add, which then counts from 0. result is
    // what Add returns; on overflow that is the stored value, unchanged.
    struct Case {
        std::optional<int> stored;
        int amount;
        int result;
        bool overflows;
    };
    // INT_MAX - 1 plus 1 just fits, and -2 plus INT_MIN + 2 lands exactly on INT_MIN. 10 plus
    // INT_MAX stays 10: a sum that doesn't fit is dropped, not cut to the limit.
    const Case cases[] = {
        {std::nullopt, 3, 3, false},       {std::nullopt, -1, -1, false}, {5, 2, 7, false},
        {INT_MAX - 1, 1, INT_MAX, false},  {INT_MAX, 1, INT_MAX, true},   {INT_MIN, -1, INT_MIN, true},
        {-2, INT_MIN + 2, INT_MIN, false}, {10, INT_MAX, 10, true},
    };
    for (const Case& c : cases) {
        Flag::Delete("counter");
        errors_.clear();
        if (c.stored) Flag::CreateFlag("counter", *c.stored);
        EXPECT_EQ(Flag::Add("counter", c.amount), c.result) << c.stored.value_or(0) << " + " << c.amount;
        // Reading *c.stored needs a value to be there, so a case marked as overflowing must have
        // one, as the three above do.
        EXPECT_EQ(Flag::GetValue("counter"), c.overflows ? *c.stored : c.result);
        EXPECT_EQ(Rows("counter"), 1);
        EXPECT_EQ(errors_, c.overflows ? std::vector<std::string>{"OverFlow at Flag"} : std::vector<std::string>{});
    }
    Flag::Delete("counter");
    // The row is absent, so this counts from 0 and stores -1; the increment then finds that row
    // and brings it to 0.
    EXPECT_EQ(Flag::Decrement("counter"), -1);
    EXPECT_EQ(Flag::Increment("counter"), 0);
}

TEST_F(FlagTest, OneRowPerNameAndAbsentFlagsReadAsTheDefault) {
    EXPECT_FALSE(Flag::Check("Mute"));
    EXPECT_EQ(Flag::TryGetValue("Mute", -1), -1);
    try {
        Flag::GetValue("Mute");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "There is no record name=Mute");
    }

    Flag::UpdateValue("Mute", 1);  // updates only
    Flag::Delete("Mute");
    // Updating and deleting an absent name are both quiet, and the update has made no row.
    EXPECT_EQ(Rows("Mute"), 0);

    Flag::UpdateOrInsertValue("Mute", 5);
    Flag::UpdateOrInsertValue("Mute", 7);
    EXPECT_EQ(Rows("Mute"), 1);
    EXPECT_EQ(Flag::GetValue("Mute"), 7);
    EXPECT_FALSE(Flag::Check("mute"));  // names are exact

    // Written around Flag to get a value that is no number. The default stands in for a missing
    // row, not for one that can't be read.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "insert into flag (name, flag) values ('broken', 'x')");
    EXPECT_THROW(Flag::TryGetValue("broken", 0), std::runtime_error);
}

TEST_F(FlagTest, GetDictByLikeFollowsThePattern) {
    EXPECT_THAT(Flag::GetDictByLike("_feature_%"), IsEmpty());
    Flag::CreateFlag("_feature_dragon_hunter", 2);
    Flag::CreateFlag("add_inventory1", 1);
    Flag::CreateFlag("ADD_INVENTORY2", 1);
    Flag::CreateFlag("add_house_storage1", 1);
    EXPECT_THAT(Flag::GetDictByLike("_feature_%"), ElementsAre(Pair("_feature_dragon_hunter", 2)));
    // SQLite's LIKE ignores the case of ASCII letters, so both spellings match, unlike in Check.
    // Capitals sort before small letters, which puts ADD_INVENTORY2 first.
    EXPECT_THAT(Flag::GetDictByLike("add_inventory%"),
                ElementsAre(Pair("ADD_INVENTORY2", 1), Pair("add_inventory1", 1)));
}

}  // namespace
