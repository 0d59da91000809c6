/*
 * Does the arithmetic of coin amounts: sums and differences are computed in 64 bits and clamped
 * back to int, so they can't wrap around.
 */
#include "items/heartcoins/HeartCoin.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Quarn::Item::HeartCoins {

namespace {

int Clamp(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

void HeartCoin::Add(const HeartCoin& coin) {
    value_ = Clamp(std::int64_t{value_} + coin.value_);
}

void HeartCoin::Pay(const HeartCoin& coin) {
    // Doesn't test the balance: 3 minus 5 leaves -2. Callers ask HasEnough first.
    value_ = Clamp(std::int64_t{value_} - coin.value_);
}

HeartCoin HeartCoin::GetCoinByMovedDistance(int meter) {
    // Integer division drops the rest: 25 metres earn 2 coins.
    return HeartCoin(meter / MeterPerCoin);
}

HeartCoin HeartCoin::CalcRewardableCoin(const HeartCoin& alreadyRewarded, const HeartCoin& reward) {
    // With 480 already rewarded and a reward of 50, 20 are left; past the limit the 0 keeps the
    // result from going negative.
    const std::int64_t left = std::max<std::int64_t>(std::int64_t{MaxCoinRewardPerDay} - alreadyRewarded.Value(), 0);
    return HeartCoin(Clamp(std::min<std::int64_t>(left, reward.Value())));
}

}  // namespace Quarn::Item::HeartCoins
