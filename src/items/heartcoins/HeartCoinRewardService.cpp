/*
 * Grants walking rewards up to the daily limit. TryReward reads what today has already paid, cuts
 * the reward to what is left, adds it to the balance through TransactionService and then records
 * it in the two flags. GetTodayTakenCoin also notes whether those flags belong to today, and
 * TryReward relies on that to choose between adding to the count and starting it again.
 */
#include "items/heartcoins/HeartCoinRewardService.h"

#include "app/flags/Flag.h"
#include "platform/core/Clock.h"

namespace Quarn::Item::HeartCoins {

int HeartCoinRewardService::TodayValue() {
    const Engine::LocalDateTime now = Engine::Clock::Local();
    return now.year * 10000 + now.month * 100 + now.day;
}

HeartCoin HeartCoinRewardService::GetTodayTakenCoin() {
    if (GetLastHeartCoinRewardDateValue() != TodayValue()) {
        // A service kept over midnight must not add to the day before.
        _isConfirmedTodayInfoOnRepository = false;
        return HeartCoin(0);
    }
    _isConfirmedTodayInfoOnRepository = true;
    return HeartCoin(Flag::TryGetValue(PaidHeartCoinKey, 0));
}

HeartCoin HeartCoinRewardService::TryReward(const HeartCoin& reward) {
    // A negative reward would take coins away: it pays nothing, like a zero one.
    if (reward.Value() <= 0) return HeartCoin(0);
    // Must come before the flag test below, since this call sets
    // _isConfirmedTodayInfoOnRepository.
    const HeartCoin taken = GetTodayTakenCoin();
    const HeartCoin granted = HeartCoin::CalcRewardableCoin(taken, reward);
    // At the limit nothing is written, neither balance nor flags.
    if (granted.Value() == 0) return granted;
    HeartCoin balance = transaction_.GetCurrentCoinFromRepository();
    balance.Add(granted);
    transaction_.SaveCoinToRepository(balance);
    if (_isConfirmedTodayInfoOnRepository) {
        Flag::Add(PaidHeartCoinKey, granted.Value());
    } else {
        // First reward of a new day: the count is replaced, not added to, so coins of an earlier
        // day don't use up today's limit.
        UpdateRewardDate();
        Flag::UpdateOrInsertValue(PaidHeartCoinKey, granted.Value());
        _isConfirmedTodayInfoOnRepository = true;
    }
    return granted;
}

bool HeartCoinRewardService::IsReachMaxRewardToday() {
    return GetTodayTakenCoin().Value() >= HeartCoin::MaxCoinRewardPerDay;
}

int HeartCoinRewardService::GetLastHeartCoinRewardDateValue() const {
    // 0 matches no calendar day, so before the first reward the stored day counts as another one.
    return Flag::TryGetValue(LastHeartCoinRewardDateKey, 0);
}

void HeartCoinRewardService::UpdateRewardDate() const {
    Flag::UpdateOrInsertValue(LastHeartCoinRewardDateKey, TodayValue());
}

}  // namespace Quarn::Item::HeartCoins
