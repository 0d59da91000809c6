/*
 * Adds a cached skill correction to a base size; the first Calc reads it, and later skill changes
 * count only after UpdateSkillCorrectionValue runs again.
 */
#include "worldmap/EnemyDisturbRingSizer.h"

#include <algorithm>

#include "app/registry/Locator.h"
#include "player/skills/SkillClasses.h"

namespace Quarn::WorldMap {

float EnemyDisturbRingSizer::Calc(float baseSize) {
    if (!skillCorrection_) UpdateSkillCorrectionValue();
    return std::max(0.0f, baseSize + *skillCorrection_);
}

void EnemyDisturbRingSizer::UpdateSkillCorrectionValue() {
    skillCorrection_ = 0.0f + Quarn::Skill::WithShadow::GetCorrectionValue(Locator::GetSkillManager());
}

}  // namespace Quarn::WorldMap
