/*
 * Supplies what the newer effects share: text for what remains of them, the two ways to end them,
 * and the way back to their holder. Both removals set the removing mark before destroying the
 * component.
 */
#include "player/effects/AbstractPlayerEffect2.h"

#include <fmt/format.h>

#include "app/registry/Locator.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "platform/core/Object.h"

bool AbstractPlayerEffect2::IsPermanent() const {
    return HasTag(Tag::passive_skill) || HasTag(Tag::feature);
}

std::string AbstractPlayerEffect2::GenLocalizedRemainTurn(int remainTurn) {
    // A count of 1 takes the singular word; 0 and 2 take the other.
    return fmt::format("{} {}", remainTurn, Utility::Translate(remainTurn == 1 ? "etc/turn_one" : "etc/turn", true));
}

std::string AbstractPlayerEffect2::GenLocalizedRemainCount(int count) {
    return fmt::format("{} {}", count, Utility::Translate("etc/times", true));
}

std::string AbstractPlayerEffect2::GenLocalizedRemainTime(std::int64_t endUnixTime) {
    return Utility::GenReadableSec(endUnixTime - UnixTime::Now());
}

void AbstractPlayerEffect2::RemoveNow() {
    // Set first, because the object must not be touched after immediate destruction.
    removing_ = true;
    Engine::Object::DestroyImmediate(*this);
}

void AbstractPlayerEffect2::RemoveAtFrameEnd() {
    removing_ = true;
    Engine::Object::Destroy(*this);
}

IPlayerEffectHook* AbstractPlayerEffect2::Hook() const {
    // The effect's own object is asked first, and the locator only if that has no holder.
    if (auto* hook = Owner().GetComponent<PlayerEffectHook>()) return hook;
    return Locator::GetPlayerEffectHook();
}
