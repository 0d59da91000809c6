#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "app/config/G.h"
#include "items/gems/Gem.h"

namespace Quarn::Item::Gems {

// What one socket holds, as the weapon model carries it. Models never change once made; removing a gem puts an
// empty model in its place.
class AbstractGemModel {
  public:
    virtual ~AbstractGemModel() = default;

    Gem::EffectType EffectType() const { return effectType_; }
    bool IsRemovable() const { return effectType_ != Gem::EffectType::empty; }
    // Writes the socket's keys into an item dictionary.
    virtual void SerializeAsItemDict(int socketIndex, nlohmann::ordered_json& dictionary) const = 0;

  protected:
    explicit AbstractGemModel(Gem::EffectType effectType) : effectType_(effectType) {}

  private:
    Gem::EffectType effectType_;
};

// Any effect but the killer, which needs a target.
class SimpleGemModel final : public AbstractGemModel {
  public:
    static std::shared_ptr<const SimpleGemModel> Create(Gem::EffectType effectType);
    void SerializeAsItemDict(int socketIndex, nlohmann::ordered_json& dictionary) const override;

  private:
    using AbstractGemModel::AbstractGemModel;
};

// The killer gem and the enemy type it is strong against.
class SpecificEnemyGemModel final : public AbstractGemModel {
  public:
    // Reads the target from the socket's target key; a missing key or an unknown enemy type is an error.
    static std::shared_ptr<const SpecificEnemyGemModel> Create(Gem::EffectType effectType, int socketIndex,
                                                               const nlohmann::ordered_json& dictionary);
    G::EnemyType TargetEnemyType() const { return target_; }
    void SerializeAsItemDict(int socketIndex, nlohmann::ordered_json& dictionary) const override;

  private:
    explicit SpecificEnemyGemModel(G::EnemyType target)
        : AbstractGemModel(Gem::EffectType::specific_killer), target_(target) {}
    G::EnemyType target_;
};

}  // namespace Quarn::Item::Gems
