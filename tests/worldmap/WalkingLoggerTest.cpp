/*
 * Checks how the walking logger keeps one database row of metres for each day and pays coins for
 * distance gained. The fixture registers a map scene that holds the player manager and the logger,
 * and a second scene without a player manager. Tests either call the store directly or let time
 * run until the logger stores by itself, then read the row and the coin balance back. The table
 * has to exist before the map is loaded.
 */
#include <gtest/gtest.h>

#include "app/config/G.h"
#include "app/db/DBHelper.h"
#include "items/heartcoins/TransactionService.h"
#include "platform/core/World.h"
#include "player/PlayerSceneTest.h"
#include "worldmap/WalkingLoggerComp.h"

namespace {

using Quarn::Models::Date;

// The world map with its player and the run's walking logger; another scene to leave it for.
class WalkingLoggerTest : public PlayerScene::Test {
  protected:
    void SetUp() override {
        PlayerScene::Test::SetUp();
        WalkingLoggerComp::CreateWalkingTable();
        auto& world = Engine::World::Get();
        world.RegisterScene(std::string(G::MapSceneName), [](Engine::Scene&) {
            Engine::Object& manager = Engine::Object::Create("Manager");
            manager.AddComponent<Quarn::Skill::SkillManager>();
            manager.AddComponent<PlayerManager>();
            WalkingLoggerComp::FindOrCreate();
        });
        world.RegisterScene("House", [](Engine::Scene&) { Engine::Object::Create("Manager"); });
        LoadMap();
    }
    // Fetches the player manager again after each load, as the new scene has its own and the
    // earlier pointer belongs to the scene that was left.
    void LoadMap() {
        Engine::World::Get().LoadSceneNow(std::string(G::MapSceneName));
        map = Locator::GetPlayerManager();
        Frame();
    }
    static WalkingLoggerComp& Logger() { return *WalkingLoggerComp::Instance(); }
    // Reads the table directly because QueryMeter would make a missing row. An empty result
    // therefore means that the day has no row yet.
    static std::vector<std::string> Meters(const Date& day) {
        return DBHelper::Read(DBHelper::WalkingDBPath(), "select meter from walking where date = ?",
                              {WalkingLoggerComp::DateText(day)});
    }
    static int Coins() { return Quarn::Item::HeartCoins::TransactionService().GetCurrentCoinFromRepository().Value(); }

    PlayerManager* map = nullptr;
};

TEST_F(WalkingLoggerTest, TheFirstLookOfADayMakesItsRowOnce) {
    const Date day(2030, 2, 3);
    EXPECT_EQ(WalkingLoggerComp::DateText(day), "2030-02-03");
    EXPECT_TRUE(Meters(day).empty());
    EXPECT_EQ(WalkingLoggerComp::QueryMeter(day), 0);
    EXPECT_EQ(WalkingLoggerComp::QueryMeter(day), 0);
    EXPECT_EQ(Meters(day), std::vector<std::string>{"0"});
    // A second row for the same date, put in behind the logger's back, must raise an error instead
    // of one of the two being picked.
    DBHelper::Insert(DBHelper::WalkingDBPath(), "insert into walking (date, meter) values ('2030-02-03', 5)");
    EXPECT_THROW(WalkingLoggerComp::QueryMeter(day), std::runtime_error);
}

TEST_F(WalkingLoggerTest, AStoreKeepsTheDistanceAndPaysOnlyForMore) {
    // Each pair is the metres stored and the total coins after it. 25 pays 2; 10 lowers the row
    // and pays nothing; 39 is 29 above the stored 10 and pays 2 more, making 4; the repeated 39
    // gains nothing.
    for (auto [meter, coins] : {std::pair{25, 2}, {10, 2}, {39, 4}, {39, 4}}) {
        Logger().UpdateMeterInDB(meter);
        EXPECT_EQ(Meters(Date::Today()), std::vector<std::string>{std::to_string(meter)}) << meter;
        EXPECT_EQ(Coins(), coins) << meter;
    }
}

TEST_F(WalkingLoggerTest, TheFirstStoreOfANewDayOpensItsRowAndStartsTheWalkAfresh) {
    const Date yesterday = Date::Today();
    Logger().UpdateMeterInDB(120);
    map->SetMovedistance(150.0f);
    Engine::Clock::SetUnixTime(Now() + 86400);
    // Something has looked at the new day already: its row is not made twice.
    WalkingLoggerComp::QueryMeter(Date::Today());
    // The 150 metres were walked under the old date, so this store writes them to neither day: it
    // resets the walk to zero, and the 30 stored next counts from there.
    Logger().UpdateMeterInDB(150);
    EXPECT_EQ(Meters(yesterday), std::vector<std::string>{"120"});
    EXPECT_EQ(Meters(Date::Today()), std::vector<std::string>{"0"});
    EXPECT_EQ(map->Movedistance(), 0.0f);
    EXPECT_EQ(Logger().Meter(), 0);
    Logger().UpdateMeterInDB(30);
    EXPECT_EQ(Meters(Date::Today()), std::vector<std::string>{"30"});
}

TEST_F(WalkingLoggerTest, OutsideTheMapAStoreIsSkipped) {
    Logger().UpdateMeterInDB(20);
    Engine::World::Get().LoadSceneNow("House");
    Frame();
    ASSERT_NE(WalkingLoggerComp::Instance(), nullptr) << "the logger outlives the map";
    // This scene has no player manager, so the 90 is dropped: the row stays at 20 and the balance
    // at the 2 coins paid for it.
    Logger().UpdateMeterInDB(90);
    EXPECT_EQ(Meters(Date::Today()), std::vector<std::string>{"20"});
    EXPECT_EQ(Coins(), 2);
}

TEST_F(WalkingLoggerTest, OneStoreRunsHoweverOftenTheMapLoads) {
    // Loaded again half a minute in: the store runs a minute after that, once, and pays for the whole walk. Two
    // stores side by side would each drop a fraction of a coin.
    Run(30.0);
    LoadMap();
    map->SetMovedistance(19.0f);
    // This reaches a minute after the first load, when a store left over from that load would run.
    // It would pay 1 coin for 19 metres and the later one 1 for the other 19, making 2 instead of
    // 3.
    Run(30.0);
    map->SetMovedistance(38.0f);
    Run(32.0);
    EXPECT_EQ(Meters(Date::Today()), std::vector<std::string>{"38"});
    EXPECT_EQ(Coins(), 3);
}

}  // namespace
