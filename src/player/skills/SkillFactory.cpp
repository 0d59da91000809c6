/*
 * Turns a skill type into a new object of the matching class, through one switch. SkillManager
 * uses it both to collect the fixed data of every type, without a level, and to run OnLearn on a
 * skill just learned, with its new level.
 */
#include "player/skills/SkillFactory.h"

#include "player/skills/SkillClasses.h"

namespace Quarn::Skill {

// The caller owns the returned skill, and no instance is kept or shared here. The level is handed
// to the constructor as it came, so an absent level reaches the class as an empty optional and not
// as 0. The result is never null, so callers use it without a test.
std::unique_ptr<AbstractSkill> SkillFactory::Generate(AbstractSkill::SkillType skillType, std::optional<int> level) {
    using T = AbstractSkill::SkillType;
    // There is no default label, so a compiler that warns about unhandled enum values can point at
    // a type added without a case. Such a type would otherwise end up at the placeholder below.
    switch (skillType) {
        case T::heal:
            return std::make_unique<Heal>(level);
        case T::long_sight:
            return std::make_unique<LongSight>(level);
        case T::twice_attack:
            return std::make_unique<TwiceAttack>(level);
        case T::increase_fight_spirit:
            return std::make_unique<IncreaseFightSpirit>(level);
        case T::observe:
            return std::make_unique<Observe>(level);
        case T::surprise_attack:
            return std::make_unique<SurpriseAttack>(level);
        case T::physical_toughness:
            return std::make_unique<PhysicalToughness>(level);
        case T::mind_toughness:
            return std::make_unique<MindToughness>(level);
        case T::saint_shield:
            return std::make_unique<SaintShield>(level);
        case T::trap_knowledge:
            return std::make_unique<TrapKnowledge>(level);
        case T::dungeon_runner:
            return std::make_unique<DungeonRunner>(level);
        case T::dungeon_richman:
            return std::make_unique<DungeonRichman>(level);
        case T::dungeon_combat_style:
            return std::make_unique<DungeonCombatStyle>(level);
        case T::artifact_seeker:
            return std::make_unique<ArtifactSeeker>(level);
        case T::heavy_impact:
            return std::make_unique<HeavyImpact>(level);
        case T::sharp_edge:
            return std::make_unique<SharpEdge>(level);
        case T::element_master:
            return std::make_unique<ElementMaster>(level);
        case T::thief_saving:
            return std::make_unique<ThiefSaving>(level);
        case T::unlock_trick:
            return std::make_unique<UnlockTrick>(level);
        case T::careful_unlock:
            return std::make_unique<CarefulUnlock>(level);
        case T::steel_body:
            return std::make_unique<SteelBody>(level);
        case T::fortitude:
            return std::make_unique<Fortitude>(level);
        case T::elemental_protection:
            return std::make_unique<ElementalProtection>(level);
        case T::miracle_heal:
            return std::make_unique<MiracleHeal>(level);
        case T::with_shadow:
            return std::make_unique<WithShadow>(level);
        // The enum value and the class differ in name here; stored rows use the enum's name, so
        // renaming the value would orphan rows already saved.
        case T::rest_to_weak:
            return std::make_unique<Reset2Weak>(level);
        case T::indomitable_spirit:
            return std::make_unique<IndomitableSpirit>(level);
        case T::fire_saving:
            return std::make_unique<FireSaving>(level);
        case T::none:
            break;
    }
    // Reached by none and by a value cast from a number outside the enum.
    return std::make_unique<NullSkillClass>(level);
}

}  // namespace Quarn::Skill
