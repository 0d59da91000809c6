/*
 * Reads the learned level from the scene's SkillManager and passes it to the overload that holds
 * the formula. Without a manager the level is 0, so the money and combat factors are 1 and the
 * artifact rate is 0.
 */
#include "player/skills/SeekerClass.h"

#include "player/skills/SkillManager.h"

namespace Quarn::Skill {

namespace {
int LearnedLevel(AbstractSkill::SkillType type) {
    SkillManager* manager = SkillManager::Instance();
    return manager ? manager->GetSkillLevel(type) : 0;
}
}  // namespace

float SeekerClass::CalcRichmanRate() {
    return CalcRichmanRate(LearnedLevel(AbstractSkill::SkillType::dungeon_richman));
}

float SeekerClass::CalcDungeonCombatRate() {
    return CalcDungeonCombatRate(LearnedLevel(AbstractSkill::SkillType::dungeon_combat_style));
}

float SeekerClass::CalcArtifactSeekerSkillRate() {
    return CalcArtifactSeekerSkillRate(LearnedLevel(AbstractSkill::SkillType::artifact_seeker));
}

}  // namespace Quarn::Skill
