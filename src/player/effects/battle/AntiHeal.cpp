/*
 * Turns heals into 0 until a fixed Unix time, which Init sets while retiring older curses and
 * which PeriodicRun checks on the holder's ticks.
 */
#include "player/effects/battle/AntiHeal.h"

#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "player/effects/IconPaths.h"

namespace Quarn::QuarnPrevious::PlayerEffect {

void AntiHeal::Init() {
    // A curse begun at 1000 ends at 1066, and a tick at exactly 1066 already removes it.
    endTime_ = static_cast<int>(UnixTime::Now() + DefaultTime);
    for (AntiHeal* other : Owner().GetComponents<AntiHeal>())
        if (other != this) other->RemoveAtFrameEnd();
}

const AbstractPlayerEffect2::TagSet& AntiHeal::Tags() const {
    static const TagSet tags{Tag::debuff, Tag::curse};
    return tags;
}

void AntiHeal::PeriodicRun(std::int64_t currentTime) {
    if (currentTime >= endTime_) RemoveAtFrameEnd();
}

int AntiHeal::Calc(int healAmount) {
    (void)healAmount;
    return 0;
}

std::string AntiHeal::IconPath() const {
    return Quarn::PlayerEffect::IconPaths::Curse;
}
std::string AntiHeal::GetLocalizedName() {
    return Utility::Translate("Gem/anti_heal", true);
}
std::string AntiHeal::GetLocalizedDesc() {
    return Utility::Translate("StatusDesc/anti_heal", true);
}

}  // namespace Quarn::QuarnPrevious::PlayerEffect
