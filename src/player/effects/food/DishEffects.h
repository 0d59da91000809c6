#pragma once

#include <cstdint>
#include <string>

#include "player/effects/AbstractPlayerEffect2.h"
#include "player/effects/PlayerEffectBuffs.h"

// What a dish does for the hour after it is eaten. Only one dish works at a time: eating removes every food effect
// first.
namespace PlayerEffect::Food {

class AbstractDishEffect : public AbstractPlayerEffect2, public Quarn::PlayerEffect::ITimerEffect {
  public:
    void Init(int endUnixTime, int level);
    void PeriodicRun(std::int64_t currentTime) override;
    int EndTime() const override { return endTime_; }

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
    std::optional<std::string> GetLocalizedRemainTime() override { return GenLocalizedRemainTime(endTime_); }

  protected:
    // The dish's item name, which its terms are made of.
    virtual const char* ItemName() const = 0;
    virtual TagSet DishTags() const { return {Tag::food, Tag::buff}; }
    // Dishes that change the player's maxima have the player status recompute them.
    virtual bool ChangesMaxima() const { return true; }

    int endTime_ = 0;
};

// More chance that an artifact cube turns up in a field.
class DishOfTatolarkaEffect final : public AbstractDishEffect {
  public:
    static constexpr float DefaultAmount = 0.15f;

  protected:
    const char* ItemName() const override { return "dish_of_tatolaruka"; }
    TagSet DishTags() const override { return {Tag::food, Tag::good_status}; }
    bool ChangesMaxima() const override { return false; }
};

// A dish whose bonus the player status counts while Available; it stops counting as the effect goes.
class AbstractBuffDishEffect : public AbstractDishEffect {
  public:
    static constexpr int DefaultRemainTime = 3600;
    bool Available = true;

  protected:
    void OnDisable() override;
};

// Warms against the cold: 100 degrees of cold resistance.
class HotPotAuFeuEffect final : public AbstractBuffDishEffect {
  public:
    static constexpr int DefaultResistanceDegree = 100;

  protected:
    const char* ItemName() const override { return "hot_pot-au-feu"; }
};

// Maximum WP + 10.
class PieOfWiseManEffect final : public AbstractBuffDishEffect {
  public:
    static constexpr int DefaultWPBuffAmount = 10;

  protected:
    const char* ItemName() const override { return "pie_of_wise_man"; }
};

// Maximum HP + 50.
class SoupOfPatienceEffect final : public AbstractBuffDishEffect {
  public:
    static constexpr int DefaultHPBuffAmount = 50;

  protected:
    const char* ItemName() const override { return "soup_of_patience"; }
};

}  // namespace PlayerEffect::Food
