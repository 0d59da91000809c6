#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "player/effects/AbstractPlayerEffect2.h"
#include "player/effects/PlayerEffectBuffs.h"

// What potions do for a while after they are drunk.

// Twice the experience, and twice the damage taken in battle. A new one replaces the old.
class ExtraEXPEffect final : public AbstractPlayerEffect2, public Quarn::PlayerEffect::ITakeDamageBuff {
  public:
    static constexpr int DefaultRemainTime = 600;
    static constexpr float EXPRate = 2.0f;
    static constexpr float PlayerDamageRate = 2.0f;

    void Init(int degree, int endUnixTime);
    static int CalcLevel(int degree);
    int Calc(int damage, const Quarn::PlayerEffect::AttributeMap& eAtkAttribute) override;
    void PeriodicRun(std::int64_t currentTime) override;

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;

  private:
    int endTime_ = 0;
};

// A longer reach on the map: 75 a level. A new one replaces the old.
class PerceptionEffect final : public AbstractPlayerEffect2,
                               public Quarn::PlayerEffect::IAccessRangeBuff,
                               public Quarn::PlayerEffect::ITimerEffect {
  public:
    static constexpr int DefaultRemainTime = 600;
    static constexpr float RangePerLevel = 75.0f;

    void Init(int degree, int endUnixTime);
    static int CalcLevel(int degree);
    float CalcAccessRange(float baseRange) override;
    void PeriodicRun(std::int64_t currentTime) override;
    int EndTime() const override { return endTime_; }

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
    std::optional<std::string> GetLocalizedRemainTime() override { return GenLocalizedRemainTime(endTime_); }

  private:
    int endTime_ = 0;
};

namespace Quarn::PlayerEffect {

// Quicker feet in fields for a minute, at the cost of fullness.
class PaddlerElixirEffect final : public AbstractPlayerEffect2, public ITimerEffect {
  public:
    static constexpr int HungerPenalty = -200;
    static constexpr int DefaultTimeLimit = 60;
    static constexpr float AddSpeed = 10.0f;

    // Drinks the elixir: the effect on the holder, and the fullness it costs.
    static void AddEffect();
    void Init(int duration);
    float CalcSpeed(float sourceSpeed) const { return sourceSpeed + AddSpeed; }
    void PeriodicRun(std::int64_t currentTime) override;
    int EndTime() const override { return static_cast<int>(endTime_.value_or(0)); }

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
    std::optional<std::string> GetLocalizedRemainTime() override {
        return GenLocalizedRemainTime(endTime_.value_or(0));
    }

  protected:
    void Start() override;

  private:
    std::optional<std::int64_t> endTime_;
};

// Warp runes cost no magic energy for a while. Two potions do not replace each other; each ends at its own time.
class WarpPotionEffect final : public AbstractPlayerEffect2, public IWarpMMECostBuff, public ITimerEffect {
  public:
    static constexpr int DefaultTimeLimit = 180;

    void Init(int duration);
    int CalcMMECost(int baseCost) override;
    void PeriodicRun(std::int64_t currentTime) override;
    int EndTime() const override { return static_cast<int>(endTime_.value_or(0)); }

    std::string IconPath() const override;
    std::string GetLocalizedName() override { return displayName_; }
    std::string GetLocalizedDesc() override { return {}; }
    std::optional<std::string> GetLocalizedRemainTime() override {
        return GenLocalizedRemainTime(endTime_.value_or(0));
    }

  protected:
    void Start() override;

  private:
    std::optional<std::int64_t> endTime_;
    std::string displayName_;
};

}  // namespace Quarn::PlayerEffect
