#pragma once

#include <optional>
#include <string>

#include "player/skills/AbstractSkill.h"

namespace Quarn::Skill {

// The fixed data of one skill: class, activation, cost, maximum level, the class level needed to learn it and its
// icon path.
struct SkillData {
    AbstractSkill::SkillType type;
    SkillClass::SkillClassType skillClass;
    AbstractSkill::ActivateType activate;
    AbstractSkill::CostType costType;
    int cost;
    int maxLevel;
    int requireClassLevel;
    const char* iconPath;
};

// A skill whose fixed data is a table row. A passive skill's use does nothing.
template <const SkillData& D>
class FixedSkill : public AbstractSkill {
  public:
    explicit FixedSkill(std::optional<int> level = std::nullopt) { SetLevel(level); }
    std::string MyIconPath() const override { return D.iconPath; }
    ActivateType MyActivateType() const override { return D.activate; }
    SkillClass::SkillClassType MySkillClassType() const override { return D.skillClass; }
    CostType MyCostType() const override { return D.costType; }
    int MaxLevel() const override { return D.maxLevel; }
    int MyCost() const override { return D.cost; }
    SkillType MySkillType() const override { return D.type; }
    int RequireClassLevel4Learn() const override { return D.requireClassLevel; }
    void UseSkill() override {}
};

namespace SkillTable {
using T = AbstractSkill::SkillType;
using C = SkillClass::SkillClassType;
using A = AbstractSkill::ActivateType;
using K = AbstractSkill::CostType;
// clang-format off
inline constexpr SkillData heal{T::heal, C::cleric, A::active, K::wp, 3, 5, 0, "Icons/Icon_Leafs_128"};
inline constexpr SkillData long_sight{T::long_sight, C::assassin, A::active, K::wp, 1, 1, 0, "Icons/LongSight"};
inline constexpr SkillData twice_attack{T::twice_attack, C::warrior, A::active, K::wp, 3, 3, 0, "Icons/TwiceAttack"};
inline constexpr SkillData increase_fight_spirit{T::increase_fight_spirit, C::warrior, A::active, K::wp, 2, 3, 0, "Icons/FightAura"};
inline constexpr SkillData observe{T::observe, C::adventure, A::active, K::wp, 1, 2, 0, "Icons/Icon_Search"};
inline constexpr SkillData surprise_attack{T::surprise_attack, C::assassin, A::active, K::wp, 2, 5, 0, "Icons/S_sword_hit"};
inline constexpr SkillData physical_toughness{T::physical_toughness, C::adventure, A::passive, K::none, 0, 15, 0, "Icons/MuscleIcon"};
inline constexpr SkillData mind_toughness{T::mind_toughness, C::adventure, A::passive, K::none, 0, 15, 0, "Icons/BrainIcon"};
inline constexpr SkillData saint_shield{T::saint_shield, C::cleric, A::active, K::wp, 3, 5, 0, "Icons/S_chilly_kick"};
inline constexpr SkillData trap_knowledge{T::trap_knowledge, C::seeker, A::passive, K::none, 0, 10, 0, "Icons/FireRingIcon"};
inline constexpr SkillData dungeon_runner{T::dungeon_runner, C::seeker, A::passive, K::none, 0, 10, 0, "Icons/DungeonRunnerIcon"};
inline constexpr SkillData dungeon_richman{T::dungeon_richman, C::seeker, A::passive, K::none, 0, 10, 0, "Icons/DungeonRichmanIcon"};
inline constexpr SkillData dungeon_combat_style{T::dungeon_combat_style, C::seeker, A::passive, K::none, 0, 10, 0, "Icons/DungeonCombatIcon"};
inline constexpr SkillData artifact_seeker{T::artifact_seeker, C::seeker, A::passive, K::none, 0, 1, 10, "Icons/ArtifactSeekerIcon"};
inline constexpr SkillData heavy_impact{T::heavy_impact, C::warrior, A::passive, K::none, 0, 10, 5, "Icons/HeavyImpactIcon"};
inline constexpr SkillData sharp_edge{T::sharp_edge, C::warrior, A::passive, K::none, 0, 10, 5, "Icons/ShapeEdgeIcon"};
inline constexpr SkillData element_master{T::element_master, C::cleric, A::passive, K::none, 0, 10, 5, "Icons/ElementMasterIcon"};
inline constexpr SkillData thief_saving{T::thief_saving, C::thief, A::passive, K::none, 0, 10, 0, "Icons/keyring"};
inline constexpr SkillData unlock_trick{T::unlock_trick, C::thief, A::passive, K::none, 0, 1, 10, "Icons/UnlockTrick"};
inline constexpr SkillData careful_unlock{T::careful_unlock, C::thief, A::passive, K::none, 0, 10, 0, "Icons/CarefulUnlock"};
inline constexpr SkillData steel_body{T::steel_body, C::warrior, A::passive, K::none, 0, 30, 0, "Icons/skill_163"};
inline constexpr SkillData fortitude{T::fortitude, C::warrior, A::passive, K::none, 0, 1, 20, "Icons/Skill_472"};
inline constexpr SkillData elemental_protection{T::elemental_protection, C::cleric, A::passive, K::none, 0, 30, 0, "Icons/skill_168"};
inline constexpr SkillData miracle_heal{T::miracle_heal, C::cleric, A::active, K::wp, 0, 5, 20, "Icons/SGI_addons_170"};
inline constexpr SkillData with_shadow{T::with_shadow, C::assassin, A::passive, K::none, 0, 30, 0, "Icons/Assassinskill_11"};
inline constexpr SkillData rest_to_weak{T::rest_to_weak, C::assassin, A::active, K::wp, 5, 1, 20, "Icons/SpellBook07_41"};
inline constexpr SkillData indomitable_spirit{T::indomitable_spirit, C::adventure, A::passive, K::none, 0, 1, 5, "Icons/Skill_472"};
inline constexpr SkillData fire_saving{T::fire_saving, C::seeker, A::passive, K::none, 0, 4, 0, "Icons/SpellBookPage09_112"};
// clang-format on
}  // namespace SkillTable

// TODO(skills): the uses of the active skills and what the passive skills change.
class Heal final : public FixedSkill<SkillTable::heal> {
  public:
    using FixedSkill::FixedSkill;
};
class LongSight final : public FixedSkill<SkillTable::long_sight> {
  public:
    using FixedSkill::FixedSkill;
};
class TwiceAttack final : public FixedSkill<SkillTable::twice_attack> {
  public:
    using FixedSkill::FixedSkill;
};
class IncreaseFightSpirit final : public FixedSkill<SkillTable::increase_fight_spirit> {
  public:
    using FixedSkill::FixedSkill;
};
class Observe final : public FixedSkill<SkillTable::observe> {
  public:
    using FixedSkill::FixedSkill;
};
class SurpriseAttack final : public FixedSkill<SkillTable::surprise_attack> {
  public:
    using FixedSkill::FixedSkill;
};
class PhysicalToughness final : public FixedSkill<SkillTable::physical_toughness> {
  public:
    using FixedSkill::FixedSkill;
};
class MindToughness final : public FixedSkill<SkillTable::mind_toughness> {
  public:
    using FixedSkill::FixedSkill;
};
class SaintShield final : public FixedSkill<SkillTable::saint_shield> {
  public:
    using FixedSkill::FixedSkill;
};
class TrapKnowledge final : public FixedSkill<SkillTable::trap_knowledge> {
  public:
    using FixedSkill::FixedSkill;
};
class DungeonRunner final : public FixedSkill<SkillTable::dungeon_runner> {
  public:
    using FixedSkill::FixedSkill;
};
class DungeonRichman final : public FixedSkill<SkillTable::dungeon_richman> {
  public:
    using FixedSkill::FixedSkill;
};
class DungeonCombatStyle final : public FixedSkill<SkillTable::dungeon_combat_style> {
  public:
    using FixedSkill::FixedSkill;
};
class ArtifactSeeker final : public FixedSkill<SkillTable::artifact_seeker> {
  public:
    using FixedSkill::FixedSkill;
};
class HeavyImpact final : public FixedSkill<SkillTable::heavy_impact> {
  public:
    using FixedSkill::FixedSkill;
};
class SharpEdge final : public FixedSkill<SkillTable::sharp_edge> {
  public:
    using FixedSkill::FixedSkill;
};
class ElementMaster final : public FixedSkill<SkillTable::element_master> {
  public:
    using FixedSkill::FixedSkill;
};
class ThiefSaving final : public FixedSkill<SkillTable::thief_saving> {
  public:
    using FixedSkill::FixedSkill;
};
class UnlockTrick final : public FixedSkill<SkillTable::unlock_trick> {
  public:
    using FixedSkill::FixedSkill;
};
class CarefulUnlock final : public FixedSkill<SkillTable::careful_unlock> {
  public:
    using FixedSkill::FixedSkill;
};
class SteelBody final : public FixedSkill<SkillTable::steel_body> {
  public:
    using FixedSkill::FixedSkill;
};
class Fortitude final : public FixedSkill<SkillTable::fortitude> {
  public:
    using FixedSkill::FixedSkill;
};
class ElementalProtection final : public FixedSkill<SkillTable::elemental_protection> {
  public:
    using FixedSkill::FixedSkill;
};
class MiracleHeal final : public FixedSkill<SkillTable::miracle_heal> {
  public:
    using FixedSkill::FixedSkill;
};
class WithShadow final : public FixedSkill<SkillTable::with_shadow> {
  public:
    using FixedSkill::FixedSkill;
};
class Reset2Weak final : public FixedSkill<SkillTable::rest_to_weak> {
  public:
    using FixedSkill::FixedSkill;
};
class IndomitableSpirit final : public FixedSkill<SkillTable::indomitable_spirit> {
  public:
    using FixedSkill::FixedSkill;
};
class FireSaving final : public FixedSkill<SkillTable::fire_saving> {
  public:
    using FixedSkill::FixedSkill;
};

}  // namespace Quarn::Skill
