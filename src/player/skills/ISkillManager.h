#pragma once

namespace Quarn::Skill {

// The learned skills of the player, as other code sees the scene's skill manager.
class ISkillManager {
  public:
    virtual ~ISkillManager() = default;
    // TODO(skills): skill levels, class levels and ranks, using active skills.
};

}  // namespace Quarn::Skill
