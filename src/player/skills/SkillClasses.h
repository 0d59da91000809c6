#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/config/G.h"
#include "player/skills/AbstractSkill.h"

class BattleManager;
class EnemyMapObject;

namespace Quarn::Skill {

class ISkillManager;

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
inline constexpr SkillData indomitable_spirit{T::indomitable_spirit, C::adventure, A::passive, K::none, 0, 1, 5, "Icons/IndomitableSpiritIcon"};
inline constexpr SkillData fire_saving{T::fire_saving, C::seeker, A::passive, K::none, 0, 4, 0, "Icons/SpellBookPage09_112"};
// clang-format on
}  // namespace SkillTable

// ---- active skills: used from the skill menu, after the skill manager has checked the WP and the turn ----

// Heals (0.25 + 0.05 a level) of max HP through the heal modifiers, anywhere; in a battle it takes the turn.
class Heal final : public FixedSkill<SkillTable::heal> {
  public:
    using FixedSkill::FixedSkill;
    void UseSkill() override;
    static int HealAmount(int level, int maxHP);
};
// Every name label of the map shows at any distance for two minutes; takes no turn.
class LongSight final : public FixedSkill<SkillTable::long_sight> {
  public:
    using FixedSkill::FixedSkill;
    void UseSkill() override;
};
class TwiceAttack final : public FixedSkill<SkillTable::twice_attack> {
  public:
    using FixedSkill::FixedSkill;
    void UseSkill() override;
};
// The next hits dealt grow; using it again refreshes the hits and keeps the first level.
class IncreaseFightSpirit final : public FixedSkill<SkillTable::increase_fight_spirit> {
  public:
    using FixedSkill::FixedSkill;
    void UseSkill() override;
};
// A free action: the enemy's attributes, from level 2 its HP too.
class Observe final : public FixedSkill<SkillTable::observe> {
  public:
    using FixedSkill::FixedSkill;
    void UseSkill() override;
    static void ObserveEnemy(BattleManager& battleManager);
    static void ShowEnemyHPText();
};
// Only before the battle's first attack.
class SurpriseAttack final : public FixedSkill<SkillTable::surprise_attack> {
  public:
    using FixedSkill::FixedSkill;
    void UseSkill() override;
};
// The next hits taken shrink; using it again refreshes the hits and keeps the first level.
class SaintShield final : public FixedSkill<SkillTable::saint_shield> {
  public:
    using FixedSkill::FixedSkill;
    void UseSkill() override;
};
// The cleric's top skill: a full heal no curse can lessen and a shield a level above the skill, once in a while.
class MiracleHeal final : public FixedSkill<SkillTable::miracle_heal> {
  public:
    using FixedSkill::FixedSkill;
    void UseSkill() override;
    // Refuses, with its toast, without class rank 1 or during the cool time.
    bool CanUse();
    // (5 − level) hours plus one.
    int CalcCoolTime() const;
};
// Ends a weaker normal or rare enemy outright, by the assassin's rank.
class Reset2Weak final : public FixedSkill<SkillTable::rest_to_weak> {
  public:
    using FixedSkill::FixedSkill;
    void UseSkill() override;
    static bool CheckEnemyLevel(int enemyLevel, int playerLevel) { return enemyLevel < playerLevel; }
    static bool CheckEnemyRarity(int rarity) { return rarity == 1 || rarity == 5; }
    // Rank 1 always; otherwise one draw of the shared generator from 0 to 99: at most 60 at rank 2, 10 below.
    static bool CheckClassRankSuccess(int classRank);
};

// ---- passive skills: the effect holder, the hooks below or a plain read of the learned level ----

// Max HP + 20 a level, through its effect on the holder.
class PhysicalToughness final : public FixedSkill<SkillTable::physical_toughness> {
  public:
    using FixedSkill::FixedSkill;
};
// Max WP + 2 a level, through its effect on the holder.
class MindToughness final : public FixedSkill<SkillTable::mind_toughness> {
  public:
    using FixedSkill::FixedSkill;
};
// Trap resistance + 10 a level; read by the battle's resistance table.
class TrapKnowledge final : public FixedSkill<SkillTable::trap_knowledge> {
  public:
    using FixedSkill::FixedSkill;
};
// Faster walking in dungeons.
class DungeonRunner final : public FixedSkill<SkillTable::dungeon_runner> {
  public:
    using FixedSkill::FixedSkill;
    static inline float RatePerLevel = 0.06f;
    static float GetSpeedRate(int level) { return 1.0f + RatePerLevel * static_cast<float>(level); }
    // The learned level of the scene's skill manager.
    static float GetSpeedRate();
};
// More money in dungeons (SeekerClass::CalcRichmanRate).
class DungeonRichman final : public FixedSkill<SkillTable::dungeon_richman> {
  public:
    using FixedSkill::FixedSkill;
};
// A harder weapon in dungeons (SeekerClass::CalcDungeonCombatRate).
class DungeonCombatStyle final : public FixedSkill<SkillTable::dungeon_combat_style> {
  public:
    using FixedSkill::FixedSkill;
};
// Artifact cubes come more often (SeekerClass::CalcArtifactSeekerSkillRate).
class ArtifactSeeker final : public FixedSkill<SkillTable::artifact_seeker> {
  public:
    using FixedSkill::FixedSkill;
};
// More stun with an axe; read by the battle.
class HeavyImpact final : public FixedSkill<SkillTable::heavy_impact> {
  public:
    using FixedSkill::FixedSkill;
};
// More criticals with a sword; read by the battle.
class SharpEdge final : public FixedSkill<SkillTable::sharp_edge> {
  public:
    using FixedSkill::FixedSkill;
};
// Stronger elements with a wand; read by the battle.
class ElementMaster final : public FixedSkill<SkillTable::element_master> {
  public:
    using FixedSkill::FixedSkill;
};
// The lockpicks of a successful unlock may come back.
class ThiefSaving final : public FixedSkill<SkillTable::thief_saving> {
  public:
    using FixedSkill::FixedSkill;
    // Chance 0.05 a level, on a private stream.
    bool CanSave() const;
    static void ReturnLockpick(int num);
};
// Forgives the first wrong answers of one lock-picking game; one object lives for one game.
class UnlockTrick final : public FixedSkill<SkillTable::unlock_trick> {
  public:
    using FixedSkill::FixedSkill;
    // Whether this wrong answer is forgiven.
    bool TryCancelUnlockFail();
    // By the thief class rank: 3, 2, then 1.
    static int GetInbokableNum(int classRank);
    const std::optional<int>& RemainCount() const { return remainCount_; }

  private:
    std::optional<int> remainCount_;
};
// The trap of a failed unlock may not go off.
class CarefulUnlock final : public FixedSkill<SkillTable::careful_unlock> {
  public:
    using FixedSkill::FixedSkill;
    // Chance 0.1, 0.07 or 0.05 a level by the thief class rank, on a private stream.
    bool IsSuccess() const;
    static float Chance(int level, int classRank);
};
// Blow, slash and thrust resistance + 1 a level.
class SteelBody final : public FixedSkill<SkillTable::steel_body> {
  public:
    using FixedSkill::FixedSkill;
    void OnLearn() override;
    // Empty while not learned.
    static std::map<G::AttributeType, int> GetAttribute(ISkillManager* skillManager);
};
// Once a battle, a fall to 0 HP leaves 1 HP: always at warrior rank 1, seven times in ten at rank 2.
class Fortitude final : public FixedSkill<SkillTable::fortitude> {
  public:
    using FixedSkill::FixedSkill;
    // Whether the revive has fired in the running battle.
    static inline bool SkillTriggered = false;
    static void CheckTrigger();
    static void ResetTrigger() { SkillTriggered = false; }
    // Draws only at rank 2.
    static bool ClassRankCheck(int skillRank);
};
// Fire, water, ground, wind, electro and ice resistance + 1 a level.
class ElementalProtection final : public FixedSkill<SkillTable::elemental_protection> {
  public:
    using FixedSkill::FixedSkill;
    void OnLearn() override;
    static std::map<G::AttributeType, int> GetAttribute(ISkillManager* skillManager);
};
// A smaller ring in which a noticing enemy holds the player up.
class WithShadow final : public FixedSkill<SkillTable::with_shadow> {
  public:
    using FixedSkill::FixedSkill;
    static constexpr float CorrectionValueRate = 2.0f;
    void OnLearn() override;
    // Added to the ring's base size: 0, or −2 a level.
    static float GetCorrectionValue(ISkillManager* skillManager);
};
// A cheaper continue after losing to a unique boss.
class IndomitableSpirit final : public FixedSkill<SkillTable::indomitable_spirit> {
  public:
    using FixedSkill::FixedSkill;
    static int GetContinueRSCost(int baseCost, BattleManager* battleManager);
    // A unique boss, but not the slime of level 15.
    static bool IsValidEnemy(const EnemyMapObject& enemy);
};
// Torches burn longer.
class FireSaving final : public FixedSkill<SkillTable::fire_saving> {
  public:
    using FixedSkill::FixedSkill;
    static constexpr float CorrectionValueRate = 0.5f;
    // The factor of a torch's life time: 1 + 0.5 a level.
    static float GetCorrectionValue(ISkillManager* skillManager);
};

}  // namespace Quarn::Skill
