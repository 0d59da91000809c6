/*
 * Sets up, ends and describes the rewards of events. Init needs the effect to be on its holder
 * already: it stores the end time or level and has older effects of the same kind dropped.
 * PeriodicRun then compares the end time with the time passed in, while ArtifactRumor has no timer
 * here. The inventory effect also tells the player manager when it starts and when it ends.
 */
#include "player/effects/timed/EventEffects.h"

#include "app/registry/Locator.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "platform/core/Log.h"
#include "player/PlayerManager.h"
#include "player/effects/IconPaths.h"

using Quarn::PlayerEffect::IconPaths;

// ---- crop price rise ----

void CropPriceRise::Init(CropType cropType, int duration) {
    // At time 1000 a duration of 600 gives 1600, and the first PeriodicRun at 1600 or later ends
    // the effect.
    endTime_ = static_cast<int>(UnixTime::Now() + duration);
    cropType_ = cropType;
    if (IPlayerEffectHook* hook = Hook()) hook->DeleteOldEffect2IfHasSame(*this);
}

void CropPriceRise::PeriodicRun(std::int64_t currentTime) {
    if (currentTime >= endTime_) RemoveAtFrameEnd();
}

std::string CropPriceRise::IconPath() const {
    return IconPaths::Scales;
}

std::string CropPriceRise::GetLocalizedName() {
    return Utility::Translate("Item/" + std::string(Engine::EnumName(cropType_)), true) + " " +
           Utility::Translate("StatusDesc/crop_price_rise", true);
}

// ---- extra inventory ----

namespace {

void RefreshAdditionalInventory() {
    if (PlayerManager* player = Locator::GetPlayerManager()) player->UpdateAdditionalInventoryNum();
}

}  // namespace

void InventoryLimitUP::Init(int upNum, How how, int duration) {
    // A cause without a branch here gets a warning and no tags, but the rest of the setup still
    // runs.
    if (how == How::event_cart_of_peddler)
        SetTags({Tag::good_status, Tag::mini_event});
    else
        Engine::Log::Warning("an inventory limit up of no known cause ({})", Engine::EnumName(how));
    // Effects of another cause stay. Removal is immediate, so that the old effect is gone before
    // the refresh below.
    for (InventoryLimitUP* other : Owner().GetComponents<InventoryLimitUP>())
        if (other != this && other->how_ == how) other->RemoveNow();
    endTime_ = static_cast<int>(UnixTime::Now() + duration);
    num_ = upNum;
    how_ = how;
    RefreshAdditionalInventory();
    title_ = Utility::Translate("Status/event_cart_of_peddler", true);
}

void InventoryLimitUP::PeriodicRun(std::int64_t currentTime) {
    if (currentTime < endTime_) return;
    // Removal comes before the refresh, so that the player manager updates without this effect. No
    // member is read after it.
    RemoveNow();
    RefreshAdditionalInventory();
}

std::string InventoryLimitUP::IconPath() const {
    return IconPaths::Basket;
}

std::string InventoryLimitUP::GetLocalizedDesc() {
    return Utility::Translate("StatusDesc/inventory_limit_up", true) + " " + std::to_string(num_);
}

// ---- artifact rumour ----

namespace Quarn::PlayerEffect {

void ArtifactRumor::Init(std::optional<int> level) {
    SetTags({Tag::good_status, Tag::mini_event});
    SetLevel(level);
    if (IPlayerEffectHook* hook = Hook()) hook->DeleteOldEffect2IfHasSame(*this);
}

std::string ArtifactRumor::IconPath() const {
    return IconPaths::ArtifactEffectIcon;
}
std::string ArtifactRumor::GetLocalizedName() {
    return Utility::Translate("Status/artifact_rumor", true);
}
std::string ArtifactRumor::GetLocalizedDesc() {
    return Utility::Translate("StatusDesc/artifact_rumor", true);
}

}  // namespace Quarn::PlayerEffect
