#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "player/effects/AbstractPlayerEffect2.h"
#include "player/effects/PlayerEffectBuffs.h"

// Permanent traits of the player, won in stories and events or given by the level. Each is an effect on the holder,
// so that it lists and acts like any other effect; it has no level of its own, no timer, and never ends by itself.
namespace Quarn::Feature {

// Marks a feature among the holder's effects.
class IFeature {
  public:
    virtual ~IFeature() = default;
};

// Name, tags and texts shared by the features: the terms are "Status/" and "StatusDesc/" with the feature's name.
class AbstractFeatureEffect : public AbstractPlayerEffect2, public IFeature {
  public:
    std::optional<int> Level() const override { return std::nullopt; }
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
    virtual std::string_view FeatureName() const = 0;
};

// Harder blows against dragons.
class DragonHunterFeatureEffect final : public AbstractFeatureEffect, public PlayerEffect::IDealDamageBuff {
  public:
    static constexpr std::string_view Name = "dragon_hunter";
    static constexpr float Rate = 1.1f;
    static const TagSet MyTags;
    const TagSet& Tags() const override { return MyTags; }
    std::string IconPath() const override;
    std::string_view FeatureName() const override { return Name; }
    int Calc(EnemyMapObject* enemyMapObject, int baseDMG) override;
};

// A longer reach on the map.
class ExtendedPerceptionFeatureEffect final : public AbstractFeatureEffect, public PlayerEffect::IAccessRangeBuff {
  public:
    static constexpr std::string_view Name = "extended_perception";
    static constexpr float AdditionalRange = 5.0f;
    static const TagSet MyTags;
    const TagSet& Tags() const override { return MyTags; }
    std::string IconPath() const override;
    std::string_view FeatureName() const override { return Name; }
    float CalcAccessRange(float baseRange) override { return baseRange + AdditionalRange; }
};

// Cheaper warps.
class SpaceAffinityFeatureEffect final : public AbstractFeatureEffect, public PlayerEffect::IWarpMMECostBuff {
  public:
    static constexpr std::string_view Name = "space_affinity";
    static constexpr float Rate = 0.05f;
    static const TagSet MyTags;
    const TagSet& Tags() const override { return MyTags; }
    std::string IconPath() const override;
    std::string_view FeatureName() const override { return Name; }
    int CalcMMECost(int baseCost) override;
};

// The player has reached the top level; it follows the level, not a flag.
class MaxLevelFeatureEffect final : public AbstractFeatureEffect {
  public:
    static constexpr std::string_view Name = "max_level";
    static const TagSet MyTags;
    const TagSet& Tags() const override { return MyTags; }
    std::string IconPath() const override;
    std::string_view FeatureName() const override { return Name; }
};

}  // namespace Quarn::Feature
