/*
 * Checks heart coins: the arithmetic of a coin amount, the daily limit on rewards for walking, and
 * payments from the stored balance. The reward service keeps the day and the amount already paid
 * in flags, while the balance sits in the status database, so separately built services share one
 * state. The fixture fixes the local time, because the limit is counted per local day.
 */
#include <gtest/gtest.h>

#include <climits>

#include "app/status/RepositoryLocator.h"
#include "app/status/SQLiteIntStatusRepository.h"
#include "items/ItemFixture.h"
#include "items/heartcoins/HeartCoin.h"
#include "items/heartcoins/HeartCoinRewardService.h"
#include "items/heartcoins/TransactionService.h"

using namespace Quarn::Item::HeartCoins;

namespace {

class HeartCoinTest : public ItemFixture {
  protected:
    void SetUp() override {
        // The base fixture runs first, so that its setup is complete before the status table is
        // created.
        ItemFixture::SetUp();
        DBHelper::ExeQuery(DBHelper::StatusDBPath(),
                           Quarn::Models::IntStatus::SQLiteIntStatusRepository::CreateTableQuery);
        // Half past noon, local time, so that a few hours either way stay on the same day.
        const auto local = Engine::Clock::LocalAt(1'700'000'000);
        // Subtracting the local time of day gives local midnight, and 45,000 s more is 12:30. In
        // UTC the base is 22:13:20, so noon_ is 1,699,965,000; other time zones give other values
        // but the same local hour.
        noon_ = 1'700'000'000 - (local.hour * 3600 + local.minute * 60 + local.second) + 12 * 3600 + 1800;
        Engine::Clock::SetUnixTime(noon_);
    }
    // A new service is built on each call, so the value comes from the repository and not from an
    // object the test has used.
    static int Balance() { return TransactionService().GetCurrentCoinFromRepository().Value(); }
    std::int64_t noon_ = 0;
};

// Distances are cut to whole tens, so 95 m pays 9. With 495 of the 500 taken, a reward of 20 is
// cut to 5, and 600 already taken gives 0 and not a negative amount.
TEST(HeartCoin, OneCoinPerTenMetresAndAtMostWhatIsLeftOfTheDay) {
    for (auto [metres, coins] : {std::pair{95, 9}, {9, 0}, {10, 1}, {0, 0}, {5000, 500}})
        EXPECT_EQ(HeartCoin::GetCoinByMovedDistance(metres).Value(), coins) << metres << " m";
    for (auto [already, reward, granted] :
         {std::tuple{495, 20, 5}, {500, 20, 0}, {0, 20, 20}, {600, 1, 0}, {0, 900, 500}})
        EXPECT_EQ(HeartCoin::CalcRewardableCoin(HeartCoin(already), HeartCoin(reward)).Value(), granted);

    HeartCoin wallet(INT_MAX - 1);
    wallet.Add(HeartCoin(5));
    EXPECT_EQ(wallet.Value(), INT_MAX);
    wallet.Pay(HeartCoin(INT_MAX));
    EXPECT_EQ(wallet, HeartCoin(0));
    EXPECT_TRUE(HeartCoin(100).HasEnough(HeartCoin(100)));
    EXPECT_FALSE(HeartCoin(100).HasEnough(HeartCoin(101)));
    EXPECT_TRUE(HeartCoin(3).Equals(HeartCoin(3)));
}

TEST_F(HeartCoinTest, WalkingPaysUpToTheDailyLimit) {
    EXPECT_EQ(HeartCoinRewardService().TryReward(HeartCoin(0)).Value(), 0);
    EXPECT_FALSE(Flag::Check(HeartCoinRewardService::PaidHeartCoinKey)) << "nothing is written for nothing";

    EXPECT_EQ(HeartCoinRewardService().TryReward(HeartCoin(495)).Value(), 495);
    EXPECT_EQ(Flag::TryGetValue("LastHeartCoinRewardDate", 0), HeartCoinRewardService::TodayValue());
    EXPECT_EQ(Flag::TryGetValue("PaidHeartCoin", 0), 495);
    // This new service knows of the 495 coins through the flags alone. It grants the last 5 and
    // then nothing.
    HeartCoinRewardService service;
    EXPECT_EQ(service.TryReward(HeartCoin(20)).Value(), 5);
    EXPECT_EQ(service.TryReward(HeartCoin(20)).Value(), 0);
    EXPECT_EQ(Balance(), 500);
    EXPECT_TRUE(HeartCoinRewardService().IsReachMaxRewardToday());
    // A negative reward must not take coins away.
    EXPECT_EQ(HeartCoinRewardService().TryReward(HeartCoin(-30)).Value(), 0);
    EXPECT_EQ(Balance(), 500);
}

TEST_F(HeartCoinTest, ANewLocalDayCountsFromZero) {
    HeartCoinRewardService kept;
    EXPECT_EQ(kept.TryReward(HeartCoin(500)).Value(), 500);
    EXPECT_TRUE(kept.IsReachMaxRewardToday());

    Engine::Clock::SetUnixTime(noon_ + 24 * 3600);
    EXPECT_FALSE(HeartCoinRewardService().IsReachMaxRewardToday());
    EXPECT_EQ(HeartCoinRewardService().GetTodayTakenCoin().Value(), 0);
    // The limit starts again but the balance does not: the paid flag goes from 500 to 30, while
    // the balance grows to 530.
    EXPECT_EQ(kept.TryReward(HeartCoin(30)).Value(), 30) << "a service kept over midnight starts the new day too";
    EXPECT_EQ(Flag::TryGetValue("PaidHeartCoin", 0), 30);
    EXPECT_EQ(Flag::TryGetValue("LastHeartCoinRewardDate", 0), HeartCoinRewardService::TodayValue());
    EXPECT_EQ(Balance(), 530);

    const auto local = Engine::Clock::LocalAt(noon_ + 24 * 3600);
    // Month and day take two decimal digits each, so different days give different numbers and
    // later days larger ones.
    EXPECT_EQ(HeartCoinRewardService::TodayValue(), local.year * 10000 + local.month * 100 + local.day);
}

// One coin too many throws and leaves the balance untouched, while paying exactly the balance is
// allowed and leaves 0.
TEST_F(HeartCoinTest, PayingMoreThanTheBalanceIsRefused) {
    TransactionService wallet;
    wallet.SaveCoinToRepository(HeartCoin(100));
    EXPECT_THROW(wallet.PayFromRepository(HeartCoin(101)), std::runtime_error);
    EXPECT_EQ(Balance(), 100);
    wallet.PayFromRepository(HeartCoin(100));
    EXPECT_EQ(Balance(), 0);
}

}  // namespace
