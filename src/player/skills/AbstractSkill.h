#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Enum.h"
#include "platform/render/Painter.h"
#include "player/skills/SkillClass.h"

namespace Quarn::Skill {

// One skill at one level, made on demand (SkillFactory) and never kept: the learned levels live in the skill store.
// A skill made without a level only tells its fixed data.
class AbstractSkill {
  public:
    ENGINE_NESTED_ENUM(SkillType, int, none = 0, heal = 1, long_sight = 2, twice_attack = 3, increase_fight_spirit = 4,
                       observe = 5, surprise_attack = 6, physical_toughness = 7, mind_toughness = 8, saint_shield = 9,
                       trap_knowledge = 10, dungeon_runner = 11, dungeon_richman = 12, dungeon_combat_style = 13,
                       artifact_seeker = 14, heavy_impact = 15, sharp_edge = 16, element_master = 17, thief_saving = 18,
                       unlock_trick = 19, careful_unlock = 20, steel_body = 21, fortitude = 22,
                       elemental_protection = 23, miracle_heal = 24, with_shadow = 25, rest_to_weak = 26,
                       indomitable_spirit = 27, fire_saving = 28)
    // active: used from the skill menu; passive: acts by itself while learned.
    ENGINE_NESTED_ENUM(ActivateType, int, active = 0, passive = 1)
    ENGINE_NESTED_ENUM(CostType, int, wp = 0, none = 1)

    static constexpr std::string_view IconBasePath = "Icons";
    static constexpr int FirstSkillType = 1;
    static constexpr int LastSkillType = 28;

    virtual ~AbstractSkill() = default;

    // Pays the WP of one use; a skill without a WP cost has nothing to pay (an error).
    virtual void ConsumeCost();
    // Once after each learned level.
    virtual void OnLearn() {}
    virtual std::string MyIconPath() const = 0;
    // The icon at MyIconPath; nothing while no icons are installed.
    virtual std::optional<Engine::Sprite> GetIcon() const;
    virtual ActivateType MyActivateType() const = 0;
    virtual SkillClass::SkillClassType MySkillClassType() const = 0;
    virtual CostType MyCostType() const = 0;
    virtual int MaxLevel() const = 0;
    virtual int MyCost() const = 0;
    virtual SkillType MySkillType() const = 0;
    virtual bool CanLearn() const { return true; }
    virtual int RequireClassLevel4Learn() const = 0;
    virtual int RequierSkillPoint() const { return 1; }
    virtual void UseSkill() = 0;

    const std::optional<int>& Level() const { return level_; }
    // Kept at MaxLevel from above; no lower bound.
    void SetLevel(std::optional<int> level);
    // The level, for operations that need one; a skill made without a level throws.
    int RequireLevel() const;
    bool HasEnoughClassLevel4Learn() const;
    int GetClassLevelOfSkill() const;

    // The terms of a skill's texts.
    static std::string NameTerm(SkillType type);
    static std::string DescTerm(SkillType type);
    static std::string LevelDescTerm(SkillType type);

  protected:
    AbstractSkill() = default;

  private:
    std::optional<int> level_;
};

// Stands in for a type without a skill: it cannot be learned (no class reaches its required level) and does nothing.
class NullSkillClass final : public AbstractSkill {
  public:
    explicit NullSkillClass(std::optional<int> level = std::nullopt) { SetLevel(level); }
    std::string MyIconPath() const override { return "NullPath"; }
    ActivateType MyActivateType() const override { return ActivateType::active; }
    SkillClass::SkillClassType MySkillClassType() const override { return SkillClass::SkillClassType::cleric; }
    CostType MyCostType() const override { return CostType::wp; }
    int MaxLevel() const override { return 1000; }
    int MyCost() const override { return 0; }
    SkillType MySkillType() const override { return SkillType::none; }
    int RequireClassLevel4Learn() const override { return 100000; }
    void UseSkill() override {}
};

}  // namespace Quarn::Skill
