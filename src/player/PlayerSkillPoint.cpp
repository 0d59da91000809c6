/*
 * Answers how many skill points a level brings and how many are left to spend. Pray points are
 * fetched from the player status store on the first read and then served from memory, while the
 * sum of learned skill levels is asked for on each call.
 */
#include "player/PlayerSkillPoint.h"

#include "app/registry/Locator.h"
#include "app/status/IDataAccessManager.h"
#include "player/skills/SkillDBAccess.h"

namespace {
constexpr const char* kPraySkillPointName = "pray_skill_point";
}

PlayerSkillPoint::PlayerSkillPoint(std::unique_ptr<Quarn::Interface::ISkillDataAccess> skillDataAccess,
                                   int praySkillPoint)
    : skillDataAccess_(skillDataAccess ? std::move(skillDataAccess) : std::make_unique<Quarn::DB::SkillDBAccess>()),
      praySkillPoint_(praySkillPoint) {}

int PlayerSkillPoint::GetSkillPoint(int level) {
    return GetLevelSkillPoint(level) + PraySkillPoint();
}

int PlayerSkillPoint::GetRemainSkillPoint(int level) {
    // Level 5 with 3 pray points and 15 learned skill levels gives 5 * 2 + 3 - 15 = -2.
    return GetSkillPoint(level) - skillDataAccess_->GetTotalSkillLevel();
}

int PlayerSkillPoint::PraySkillPoint() {
    // Any negative number means not loaded, so a stored 0 is fetched just once.
    if (praySkillPoint_ < 0)
        praySkillPoint_ = Locator::GetDataAccessManager().GetIntPlayerStatus(kPraySkillPointName, 0);
    return praySkillPoint_;
}

void PlayerSkillPoint::SetPraySkillPoint(int value) {
    PraySkillPoint();
    praySkillPoint_ = value;
}

void PlayerSkillPoint::UpdatePraySkillPointRecord() {
    // Reading through the getter loads the value first, so the -1 marker is not what gets written.
    skillDataAccess_->UpdatePraySkillPointRecord(PraySkillPoint());
}
