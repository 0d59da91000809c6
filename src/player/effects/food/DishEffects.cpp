/*
 * Dishes share this life: Init stores the level and end time, and PeriodicRun asks for removal
 * from the first tick at or past that end. The icon is common to them all, while the texts are
 * looked up by ItemName.
 */
#include "player/effects/food/DishEffects.h"

#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "player/PlayerManager.h"
#include "player/effects/IconPaths.h"

namespace PlayerEffect::Food {

namespace {

void RecomputePlayerMaxima() {
    if (PlayerManager* player = Locator::GetPlayerManager()) player->UpdateStatusEffect(true);
}

}  // namespace

void AbstractDishEffect::Init(int endUnixTime, int level) {
    SetTags(DishTags());
    SetLevel(level);
    endTime_ = endUnixTime;
    if (ChangesMaxima()) RecomputePlayerMaxima();
}

void AbstractDishEffect::PeriodicRun(std::int64_t currentTime) {
    if (currentTime >= endTime_) RemoveAtFrameEnd();
}

std::string AbstractDishEffect::IconPath() const {
    return Quarn::PlayerEffect::IconPaths::Drink;
}
std::string AbstractDishEffect::GetLocalizedName() {
    return Utility::Translate(std::string("Item/") + ItemName(), true);
}
std::string AbstractDishEffect::GetLocalizedDesc() {
    return Utility::Translate(std::string("StatusDesc/") + ItemName(), true);
}

void AbstractBuffDishEffect::OnDisable() {
    // Must come before the recompute: the player status counts the bonus while this is true, so
    // the other order would leave it in the maxima.
    Available = false;
    RecomputePlayerMaxima();
}

}  // namespace PlayerEffect::Food
