#pragma once

#include <map>
#include <vector>

#include "player/skills/AbstractSkill.h"
#include "player/skills/SkillInfo.h"

namespace Quarn::Skill {

// The learned skills of the player, as other code sees the scene's skill manager.
class ISkillManager {
  public:
    virtual ~ISkillManager() = default;
    // Uses a skill built with its learned level, when the player has the WP and may act.
    virtual void UseSkill(AbstractSkill& skill) = 0;
    virtual void LoadUnlockedSkill() = 0;
    // Reloads, then the learned types in the order each reached its level.
    virtual std::vector<AbstractSkill::SkillType> GetUnlockSkillList() = 0;
    // The fixed data of a type; none has none (an error).
    virtual SkillInfo GetSkillInfo(AbstractSkill::SkillType type) = 0;
    // What a newly learned level changes at once.
    virtual void StartSkillEffect(AbstractSkill::SkillType type) = 0;
    virtual int GetClassLevel(SkillClass::SkillClassType type) = 0;
    // 1 for the strictly highest class; tied classes share the worse rank.
    virtual int GetClassRank(SkillClass::SkillClassType type) = 0;
    // 0 when not learned; does not reload.
    virtual int GetSkillLevel(AbstractSkill::SkillType type) = 0;
    virtual void ShowOnlyUseInBattle() = 0;
    // Reloaded first when empty.
    virtual const std::map<AbstractSkill::SkillType, int>& UnlockSKillDict() = 0;
};

}  // namespace Quarn::Skill
