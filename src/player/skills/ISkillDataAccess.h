#pragma once

namespace Quarn::Interface {

// What the skill points need of the skill store.
class ISkillDataAccess {
  public:
    virtual ~ISkillDataAccess() = default;
    // The sum of the levels of every learned skill.
    virtual int GetTotalSkillLevel() = 0;
    virtual void UpdatePraySkillPointRecord(int praySkillPoint) = 0;
};

}  // namespace Quarn::Interface
