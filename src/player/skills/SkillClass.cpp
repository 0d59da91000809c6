/*
 * Decides from the player's progress whether a skill class is open, and builds the texts shown for
 * it. The progress is read anew at each call, so a class opens as soon as its condition is met.
 */
#include "player/skills/SkillClass.h"

#include "app/config/G.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "online/AchievementManager.h"
#include "platform/text/TextFormat.h"

namespace Quarn::Skill {

namespace {
int UnlockCount() {
    return Locator::GetAchievementManager().GetAchieveCount(AchievementManager::Unlock);
}
}  // namespace

bool SkillClass::IsUnLocked(SkillClassType type) {
    switch (type) {
        case SkillClassType::thief:
            return UnlockCount() >= ThiefThrshold;
        case SkillClassType::seeker:
            // The comparison is strict, unlike the thief's: 2 beaten masters keep the class closed
            // and the third opens it. The locked text names its number in a fixed term, so a
            // change of SeekerThreshold needs a new text too.
            return Flag::TryGetValue(Engine::EnumName(G::IntAchievement::beat_dungeon_master), 0) > SeekerThreshold;
        default:
            return true;
    }
}

std::string SkillClass::GetLockedClassText(SkillClassType type) {
    std::string text = "<size=125%>" + Utility::Translate("etc/release_condition", true) + "</size>\n\n";
    if (type == SkillClassType::thief)
        text += Engine::FormatText("{0}\n {1}/{2}", Utility::Translate("etc/unlock_many", true), UnlockCount(),
                                   ThiefThrshold);
    else if (type == SkillClassType::seeker)
        text += Utility::Translate("etc/beat_3dungeon_masters", true);
    return text;
}

std::string SkillClass::NameTerm(SkillClassType type) {
    return Engine::FormatText("SkillClass/{0}", std::string(Engine::EnumName(type)));
}

}  // namespace Quarn::Skill
