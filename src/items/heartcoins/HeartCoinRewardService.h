#pragma once

#include <string_view>

#include "items/heartcoins/HeartCoin.h"
#include "items/heartcoins/TransactionService.h"

namespace Quarn::Item::HeartCoins {

// Pays heart coins for walking, at most 500 a local calendar day. The day and its count are two flags. Make a new
// service for each use.
class HeartCoinRewardService {
  public:
    static constexpr std::string_view LastHeartCoinRewardDateKey = "LastHeartCoinRewardDate";
    static constexpr std::string_view PaidHeartCoinKey = "PaidHeartCoin";

    // The coins rewarded today; 0 when the stored date is another day.
    HeartCoin GetTodayTakenCoin();
    // The coins actually added.
    HeartCoin TryReward(const HeartCoin& reward);
    bool IsReachMaxRewardToday();
    int GetLastHeartCoinRewardDateValue() const;
    void UpdateRewardDate() const;
    // year x 10000 + month x 100 + day of the local date now.
    static int TodayValue();

  private:
    TransactionService transaction_;
    bool _isConfirmedTodayInfoOnRepository = false;
};

}  // namespace Quarn::Item::HeartCoins
