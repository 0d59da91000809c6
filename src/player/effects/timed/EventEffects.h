#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "items/crops/CropTable.h"
#include "platform/core/Enum.h"
#include "player/effects/AbstractPlayerEffect2.h"
#include "player/effects/PlayerEffectBuffs.h"

// Rewards of the map's small events, each for a while or until used.

// One kind of crop sells for half as much again. A new rise replaces the old one.
class CropPriceRise final : public AbstractPlayerEffect2, public Quarn::PlayerEffect::ITimerEffect {
  public:
    using CropType = Quarn::Field::CropTable::CropType;

    void Init(CropType cropType, int duration);
    CropType Crop() const { return cropType_; }
    float Rate() const { return rate_; }

    std::optional<int> Level() const override { return std::nullopt; }
    void PeriodicRun(std::int64_t currentTime) override;
    int EndTime() const override { return endTime_; }

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override { return {}; }
    std::optional<std::string> GetLocalizedRemainTime() override { return GenLocalizedRemainTime(endTime_); }

  private:
    CropType cropType_ = CropType::none;
    float rate_ = 1.5f;
    int endTime_ = 0;
};

// More room in the inventory while a peddler's cart is near.
class InventoryLimitUP final : public AbstractPlayerEffect2, public Quarn::PlayerEffect::ITimerEffect {
  public:
    ENGINE_NESTED_ENUM(How, int, none, event_cart_of_peddler)

    // A new one replaces the one of the same cause.
    void Init(int upNum, How how, int duration);
    // The added inventory slots.
    int Num() const { return num_; }
    How Cause() const { return how_; }

    void PeriodicRun(std::int64_t currentTime) override;
    int EndTime() const override { return endTime_; }

    std::string IconPath() const override;
    std::string GetLocalizedName() override { return title_; }
    std::string GetLocalizedDesc() override;
    std::optional<std::string> GetLocalizedRemainTime() override { return GenLocalizedRemainTime(endTime_); }

  private:
    int num_ = 0;
    How how_ = How::none;
    int endTime_ = 0;
    std::string title_;
};

// The next artifact-cube check of a field succeeds; the field uses it up.
namespace Quarn::PlayerEffect {
class ArtifactRumor final : public AbstractPlayerEffect2 {
  public:
    void Init(std::optional<int> level = std::nullopt);

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
    std::optional<std::string> GetLocalizedRemainTime() override { return std::string(); }
};
}  // namespace Quarn::PlayerEffect
