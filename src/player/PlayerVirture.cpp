/*
 * Keeps the virtue figure within int range and turns it into a reputation. A change is stored
 * first; only then, if a toast is wanted, come the tutorial offer and the praise or blame text.
 */
#include "player/PlayerVirture.h"

#include <limits>

#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "platform/core/Log.h"
#include "player/activity/PlayerActivityManager.h"

void PlayerVirture::Add(int x, bool withToast) {
    // Summed in 64 bits, since an overflowing int addition would be undefined before it could be
    // checked.
    const std::int64_t sum = static_cast<std::int64_t>(value_) + x;
    if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) {
        Engine::Log::Warning("OverFlow at PlayerVirture Added x={}", x);
        return;
    }
    value_ = static_cast<int>(sum);
    if (!withToast) return;
    PlayerActivityManager::Instance()->TryTutorial(PlayerActivityManager::Tutorial::virtue, "virtue");
    const std::string text =
        x <= 0 ? Utility::Translate("etc/you_ware_blamed", true) : Utility::Translate("etc/you_ware_praised", false);
    Locator::GetToast().AddText(text);
}

PlayerVirture::Reputation PlayerVirture::ReputationOf(int value) {
    // Bounds are inclusive and must be tested in ascending order: -3000 is bad, -2999 to 2000 is
    // normal, 2001 is good.
    if (value <= DevilValue) return Reputation::devil;
    if (value <= VeryBadValue) return Reputation::very_bad;
    if (value <= BadValue) return Reputation::bad;
    if (value <= NormalValue) return Reputation::normal;
    if (value <= GoodValue) return Reputation::good;
    if (value <= VeryGoodValue) return Reputation::very_good;
    return Reputation::god;
}
