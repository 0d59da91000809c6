#pragma once

#include <cstdint>

#include "player/effects/AbstractPlayerEffect2.h"
#include "player/effects/PlayerEffectBuffs.h"

namespace Quarn::QuarnPrevious::PlayerEffect {

// A curse under which every heal of the player comes to nothing, for a while of real time, in battle or not.
class AntiHeal final : public AbstractPlayerEffect2,
                       public Quarn::PlayerEffect::ITimerEffect,
                       public Quarn::PlayerEffect::ITakeHealBuff {
  public:
    static constexpr int DefaultTime = 66;

    // A new curse restarts the time: older ones go.
    void Init();

    const TagSet& Tags() const override;
    void PeriodicRun(std::int64_t currentTime) override;
    int Calc(int healAmount) override;
    // After every other heal modifier, so the heal ends at 0 whatever came before.
    int Priority() const override { return 1000; }
    int EndTime() const override { return endTime_; }

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
    std::optional<std::string> GetLocalizedRemainTime() override { return GenLocalizedRemainTime(endTime_); }

  private:
    int endTime_ = -1;
};

}  // namespace Quarn::QuarnPrevious::PlayerEffect
