/*
 * Runs the effects of four potions, from their setup to their end. Init stores the end time,
 * PeriodicRun removes the effect once that time is reached, and the Calc methods change a value
 * handed to them. The experience and perception effects take an end time and push out others of
 * their class; the paddler and warp effects take a duration and leave others alone. Those two must
 * have had Init called before Start, which throws otherwise. The paddler effect also has the field
 * player's speed updated when it starts and ends.
 */
#include "player/effects/timed/PotionEffects.h"

#include <stdexcept>

#include "app/registry/Locator.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "field/FieldPlayer.h"
#include "player/PlayerManager.h"
#include "player/effects/EffectDegree.h"
#include "player/effects/IconPaths.h"

using Quarn::PlayerEffect::IconPaths;

namespace {

constexpr const char* kNotInitialized = "this component must be initialized";

// Removes every other effect of the class from the holder at the end of the frame.
template <class T>
void ReplaceOthers(T& self) {
    // The new effect is on the same holder, so without the check it would remove itself too.
    for (T* other : self.Owner().template GetComponents<T>())
        if (other != &self) other->RemoveAtFrameEnd();
}

void UpdateFieldPlayerSpeed() {
    if (auto* fieldPlayer = Locator::GetFieldPlayer()) fieldPlayer->UpdateSpeed();
}

}  // namespace

// ---- extra experience ----

void ExtraEXPEffect::Init(int degree, int endUnixTime) {
    SetTags({Tag::good_status});
    endTime_ = endUnixTime;
    ReplaceOthers(*this);
    int level = CalcLevel(degree);
    SetLevel(level);
    // Level 0 means no effect. The older ones are already marked for removal by then, so none is
    // left after the frame.
    if (level == 0) RemoveAtFrameEnd();
}

int ExtraEXPEffect::CalcLevel(int degree) {
    return PlayerEffectDegree::CalcLevel(degree);
}

int ExtraEXPEffect::Calc(int damage, const Quarn::PlayerEffect::AttributeMap& eAtkAttribute) {
    (void)eAtkAttribute;
    // Doubles the damage whatever its attributes are: 7 becomes 14.
    return static_cast<int>(static_cast<double>(damage) * 2.0);
}

void ExtraEXPEffect::PeriodicRun(std::int64_t currentTime) {
    if (currentTime >= endTime_) RemoveAtFrameEnd();
}

std::string ExtraEXPEffect::IconPath() const {
    return IconPaths::Zazen;
}
std::string ExtraEXPEffect::GetLocalizedName() {
    return Utility::Translate("Status/extra_exp", true);
}
std::string ExtraEXPEffect::GetLocalizedDesc() {
    return Utility::Translate("StatusDesc/extra_exp", true);
}

// ---- perception ----

void PerceptionEffect::Init(int degree, int endUnixTime) {
    endTime_ = endUnixTime;
    ReplaceOthers(*this);
    int level = CalcLevel(degree);
    SetLevel(level);
    if (level == 0) RemoveAtFrameEnd();
}

int PerceptionEffect::CalcLevel(int degree) {
    return PlayerEffectDegree::CalcLevel(degree);
}

float PerceptionEffect::CalcAccessRange(float baseRange) {
    // A base range of 100 at level 2 gives 100 + 75 * 2 = 250. A missing level counts as 0 and
    // leaves the base as it is.
    return baseRange + RangePerLevel * static_cast<float>(Level().value_or(0));
}

void PerceptionEffect::PeriodicRun(std::int64_t currentTime) {
    if (currentTime >= endTime_) RemoveAtFrameEnd();
}

std::string PerceptionEffect::IconPath() const {
    return IconPaths::Perception;
}
std::string PerceptionEffect::GetLocalizedName() {
    return Utility::Translate("Status/perception", true);
}
std::string PerceptionEffect::GetLocalizedDesc() {
    return Utility::Translate("StatusDesc/perception", true);
}

namespace Quarn::PlayerEffect {

// ---- paddler elixir ----

void PaddlerElixirEffect::AddEffect() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    // Without a holder nothing happens, and no fullness is taken either.
    if (!hook) return;
    hook->MySceneObject().AddComponent<PaddlerElixirEffect>().Init(DefaultTimeLimit);
    // The penalty is negative, so adding it lowers the value by 200.
    if (PlayerManager* player = Locator::GetPlayerManager()) player->AddHunger(HungerPenalty);
}

void PaddlerElixirEffect::Init(int duration) {
    SetTags({Tag::good_status});
    endTime_ = UnixTime::Now() + duration;
}

void PaddlerElixirEffect::Start() {
    // An empty end time shows that Init was not called. PeriodicRun would skip such an effect each
    // time, and it would never run out.
    if (!endTime_) throw std::logic_error(kNotInitialized);
    UpdateFieldPlayerSpeed();
}

void PaddlerElixirEffect::PeriodicRun(std::int64_t currentTime) {
    if (!endTime_ || currentTime < *endTime_) return;
    // Removed at once, not at the end of the frame, because the speed is updated in this same call
    // and should no longer include the elixir.
    RemoveNow();
    UpdateFieldPlayerSpeed();
}

std::string PaddlerElixirEffect::IconPath() const {
    return IconPaths::FootSpeed;
}
std::string PaddlerElixirEffect::GetLocalizedName() {
    return Utility::Translate("Item/paddler_elixir", true);
}
std::string PaddlerElixirEffect::GetLocalizedDesc() {
    return Utility::Translate("StatusDesc/paddler_elixir", true);
}

// ---- warp potion ----

void WarpPotionEffect::Init(int duration) {
    SetTags({Tag::good_status});
    endTime_ = UnixTime::Now() + duration;
}

void WarpPotionEffect::Start() {
    displayName_ = Utility::Translate("Item/warp_potion", true);
    if (!endTime_) throw std::logic_error(kNotInitialized);
}

int WarpPotionEffect::CalcMMECost(int baseCost) {
    (void)baseCost;
    // Free whatever the base cost, so a second potion running at the same time changes nothing.
    return 0;
}

void WarpPotionEffect::PeriodicRun(std::int64_t currentTime) {
    if (endTime_ && currentTime >= *endTime_) RemoveAtFrameEnd();
}

std::string WarpPotionEffect::IconPath() const {
    return IconPaths::Warp;
}

}  // namespace Quarn::PlayerEffect
