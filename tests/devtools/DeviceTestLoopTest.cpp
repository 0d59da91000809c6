/*
 * Runs the device test loop's database scenarios on a temporary data folder, both directly and
 * through the handler that picks them by number. The handler remembers the last number in a
 * static, which SetUp() returns to -1 so that no test inherits a scenario.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "devtools/GameLoopDBTest.h"
#include "devtools/MyTestLabHandler.h"
#include "platform/core/Paths.h"

using Quarn::CloudServices::MyTestLabHandler;
using Quarn::GameLoopTest::GameLoopDBTest;

namespace {

class DeviceTestLoopTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        MyTestLabHandler::runningScenarioNum = -1;
    }
    std::filesystem::path TestFile() const { return DBHelper::GetDBFilePath(DBHelper::TestDBPath()); }
    std::int64_t Chests() const {
        return DBHelper::Count(DBHelper::MapDBPath(), "select count(*) from map_object where type = 'chest'");
    }
};

TEST_F(DeviceTestLoopTest, StatusScenarioPassesAndLeavesNoTestDatabase) {
    // A test database left by an earlier run is replaced, not read.
    GameLoopDBTest::CreateTable();
    // The row makes the old database recognisable by its content, not just present as a file.
    GameLoopDBTest::InsertData(GameLoopDBTest::HPName, 5);
    EXPECT_TRUE(GameLoopDBTest::SimpleStatusTest());
    EXPECT_FALSE(std::filesystem::exists(TestFile()));
}

TEST_F(DeviceTestLoopTest, ReadDataNeedsExactlyOneRow) {
    GameLoopDBTest::CreateTable();
    // -1 stands for no row and, further down, for two rows of the same name.
    EXPECT_EQ(GameLoopDBTest::ReadData("hp"), -1);
    GameLoopDBTest::InsertData("hp", 7);
    EXPECT_EQ(GameLoopDBTest::ReadData("hp"), 7);
    GameLoopDBTest::InsertData("hp", 8);
    EXPECT_EQ(GameLoopDBTest::ReadData("hp"), -1);
    // A name is a bound value, never part of the statement.
    GameLoopDBTest::InsertData("x' or '1'='1", 9);
    // The quote would break or widen a statement put together from text; bound, it finds just its
    // own row.
    EXPECT_EQ(GameLoopDBTest::ReadData("x' or '1'='1"), 9);
    GameLoopDBTest::UpdateData("hp", 1);
    GameLoopDBTest::DeleteData("x' or '1'='1");
    EXPECT_EQ(GameLoopDBTest::ReadData("x' or '1'='1"), -1);
}

TEST_F(DeviceTestLoopTest, ChestScenarioAddsExactlyOneThousandChests) {
    EXPECT_TRUE(GameLoopDBTest::MapObjectTest());
    EXPECT_EQ(Chests(), GameLoopDBTest::kMapObjectCount);
    EXPECT_TRUE(GameLoopDBTest::MapObjectTest());
    // The scenario adds to what is there and does not clear it, so a second run doubles the count.
    EXPECT_EQ(Chests(), 2 * GameLoopDBTest::kMapObjectCount);
}

TEST_F(DeviceTestLoopTest, EachNumberRunsOncePerChange) {
    EXPECT_FALSE(MyTestLabHandler::IsNewScenario(-1));
    EXPECT_TRUE(MyTestLabHandler::RunTest(7));
    EXPECT_FALSE(MyTestLabHandler::IsNewScenario(7));
    EXPECT_TRUE(MyTestLabHandler::RunTest(1));
    // Only the latest number is kept: after 1 has run, 7 counts as new again.
    EXPECT_TRUE(MyTestLabHandler::IsNewScenario(7));
    EXPECT_FALSE(std::filesystem::exists(TestFile()));
}

TEST_F(DeviceTestLoopTest, DatabaseFailureEndsTheWatch) {
    // A folder where the map database should be: every call on it fails.
    std::filesystem::create_directories(DBHelper::GetDBFilePath(DBHelper::MapDBPath()));
    EXPECT_FALSE(MyTestLabHandler::RunTest(2));
    // The number is recorded even though the run failed, so the same scenario is not taken for a
    // new one.
    EXPECT_EQ(MyTestLabHandler::runningScenarioNum, 2);
}

}  // namespace
