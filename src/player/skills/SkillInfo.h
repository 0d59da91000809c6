/*
 * Carries the values that SkillManager reads once from a freshly made skill and keeps per type, so
 * that costs, limits and requirements can be looked up without making the skill again.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/render/Painter.h"
#include "player/skills/AbstractSkill.h"

namespace Quarn::Skill {

// The fixed data of one skill type, copied on every read.
struct SkillInfo {
    SkillInfo(AbstractSkill::SkillType skillType, SkillClass::SkillClassType sClassType,
              AbstractSkill::CostType costType, std::optional<Engine::Sprite> icon, int cost, int maxLevel,
              AbstractSkill::ActivateType activateType, int requierdClassLevel, std::string iconPath = {})
        : SkillType(skillType),
          SClassType(sClassType),
          CostType(costType),
          skillIcon(std::move(icon)),
          cost(cost),
          maxLevel(maxLevel),
          ActivateType(activateType),
          requierdClassLevel(requierdClassLevel),
          iconPath(std::move(iconPath)) {}

    AbstractSkill::SkillType SkillType;
    SkillClass::SkillClassType SClassType;
    AbstractSkill::CostType CostType;
    std::optional<Engine::Sprite> skillIcon;
    int cost;
    // Highest level that can be learned: with 5 here, LearnSkill turns down the step from 5 to 6.
    int maxLevel;
    AbstractSkill::ActivateType ActivateType;
    // Least sum of learned levels within SClassType; with 3 here, a sum of 3 is enough and 2 is
    // not.
    int requierdClassLevel;
    std::string iconPath;
};

}  // namespace Quarn::Skill
