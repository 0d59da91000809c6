#pragma once

#include <memory>
#include <optional>

#include "player/skills/AbstractSkill.h"

namespace Quarn::Skill {

class SkillFactory {
  public:
    // A new skill of the type's class; none, and any value that names no skill, give the placeholder skill.
    static std::unique_ptr<AbstractSkill> Generate(AbstractSkill::SkillType skillType,
                                                   std::optional<int> level = std::nullopt);
};

}  // namespace Quarn::Skill
