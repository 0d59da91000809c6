#pragma once

namespace Quarn::Item::HeartCoins {

// An amount of heart coins, the currency earned by walking.
class HeartCoin {
  public:
    static constexpr int MeterPerCoin = 10;
    static constexpr int MaxCoinRewardPerDay = 500;

    explicit HeartCoin(int value) : value_(value) {}
    int Value() const { return value_; }

    bool HasEnough(const HeartCoin& cost) const { return value_ >= cost.value_; }
    bool Equals(const HeartCoin& other) const { return value_ == other.value_; }
    bool operator==(const HeartCoin&) const = default;
    // Both stop at the ends of a 32-bit count.
    void Add(const HeartCoin& coin);
    void Pay(const HeartCoin& coin);

    static HeartCoin GetCoinByMovedDistance(int meter);
    // What is left of today's limit, at most the reward.
    static HeartCoin CalcRewardableCoin(const HeartCoin& alreadyRewarded, const HeartCoin& reward);

  private:
    int value_;
};

}  // namespace Quarn::Item::HeartCoins
