#pragma once

#include <memory>

#include "player/skills/ISkillDataAccess.h"

// The skill points the player may spend: two for every level, plus those earned at prayer stones.
class PlayerSkillPoint {
  public:
    static constexpr int SkillPointPerLevel = 2;

    // Without a data access the skill store of the status database is used; -1 pray points means not yet loaded.
    explicit PlayerSkillPoint(std::unique_ptr<Quarn::Interface::ISkillDataAccess> skillDataAccess = nullptr,
                              int praySkillPoint = -1);

    static int GetLevelSkillPoint(int level) { return level * SkillPointPerLevel; }
    int GetSkillPoint(int level);
    // What is left after the levels of every learned skill are paid; may be negative.
    int GetRemainSkillPoint(int level);

    // Loaded on first use. The setter keeps the value in memory only.
    int PraySkillPoint();
    void SetPraySkillPoint(int value);
    void UpdatePraySkillPointRecord();

  private:
    std::unique_ptr<Quarn::Interface::ISkillDataAccess> skillDataAccess_;
    int praySkillPoint_;
};
