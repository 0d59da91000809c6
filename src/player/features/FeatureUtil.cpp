/*
 * Keeps the effects on the holder in step with the stored feature flags and the player's level. A
 * change is written to the flags first; then a reload strips the holder of its features and
 * attaches them again from both sources. Attaching only adds and never looks for an existing copy,
 * so code that loads must detach first. Reloading does nothing without a holder, while attaching
 * directly throws.
 */
#include "player/features/FeatureUtil.h"

#include <stdexcept>
#include <vector>

#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/features/FeatureEffects.h"

namespace Quarn::Feature {

namespace {

bool HasFlagTable() {
    return DBHelper::HasTable(DBHelper::StatusDBPath(), "flag");
}

std::string FlagName(std::string_view featureName) {
    return std::string(FeatureUtil::FlagPrefix) + std::string(featureName);
}

Engine::Object& HookObject() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (!hook) throw std::runtime_error("failed to get hook obj");
    return hook->MySceneObject();
}

void DetachTagged(PlayerEffectHook::Tag tag) {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (!hook) return;
    // The loop walks its own list of pointers, so removing effects does not disturb it. They must
    // go at once: a reload attaches the new ones in the same call, and old and new would otherwise
    // overlap.
    std::vector<AbstractPlayerEffect2*> effects = hook->MySceneObject().GetComponents<AbstractPlayerEffect2>();
    for (AbstractPlayerEffect2* effect : effects)
        if (effect->HasTag(tag)) effect->RemoveNow();
}

}  // namespace

AbstractPlayerEffect2& FeatureEffectGenerator::Generate(std::string_view featureName, int level,
                                                        Engine::Object& attachTarget) {
    (void)level;
    // A new feature needs its own line here. An unknown name throws, also when it comes from a
    // stored flag during loading.
    if (featureName == DragonHunterFeatureEffect::Name) return attachTarget.AddComponent<DragonHunterFeatureEffect>();
    if (featureName == ExtendedPerceptionFeatureEffect::Name)
        return attachTarget.AddComponent<ExtendedPerceptionFeatureEffect>();
    if (featureName == SpaceAffinityFeatureEffect::Name) return attachTarget.AddComponent<SpaceAffinityFeatureEffect>();
    if (featureName == MaxLevelFeatureEffect::Name) return attachTarget.AddComponent<MaxLevelFeatureEffect>();
    throw std::out_of_range("featureName: no feature is called \"" + std::string(featureName) + "\"");
}

int FeatureUtil::GetFeatureLevel(std::string_view featureName) {
    return Flag::TryGetValue(FlagName(featureName), 0);
}

bool FeatureUtil::SetFeature2DB(std::string_view featureName, int level, bool allowDownLevel) {
    if (!HasFlagTable()) throw std::runtime_error("No flag table!");
    // With level 2 stored, a grant of 1 or 2 is refused and 3 is stored. A feature not owned reads
    // as 0, so a first grant of level 0 also needs allowDownLevel.
    if (GetFeatureLevel(featureName) >= level && !allowDownLevel) return false;
    Flag::UpdateOrInsertValue(FlagName(featureName), level);
    ReLoadFeatures();
    return true;
}

void FeatureUtil::DeleteFeatureFromDB(std::string_view featureName) {
    if (!HasFlagTable()) return;
    Flag::Delete(FlagName(featureName));
    ReLoadFeatures();
}

void FeatureUtil::LoadFeaturesFromDB() {
    if (!HasFlagTable()) return;
    for (const auto& [name, value] : Flag::GetDictByLike(std::string(FlagPrefix) + "%")) {
        Engine::Log::Info("LoadFeatures: {},{}", name, value);
        AttachFeature(name, value);
    }
}

AbstractPlayerEffect2& FeatureUtil::AttachFeature(std::string_view dbFeatrueName, int level, Engine::Object* hookObj) {
    Engine::Object& target = hookObj ? *hookObj : HookObject();
    return FeatureEffectGenerator::Generate(GetFeatureNameFromDBFeatureName(dbFeatrueName), level, target);
}

std::string FeatureUtil::GetFeatureNameFromDBFeatureName(std::string_view dbFeatureName) {
    // Cuts by length without comparing the prefix: "_feature_max_level" loses 9 characters and
    // gives "max_level". So pass the full flag name, not the bare one. The minimum keeps substr
    // from throwing on shorter input, which gives an empty name.
    return std::string(dbFeatureName.substr(std::min(dbFeatureName.size(), FlagPrefix.size())));
}

void FeatureUtil::DetachAllFeatures() {
    DetachTagged(PlayerEffectHook::Tag::feature);
}

void FeatureUtil::DetachPlayerStatusFeatures() {
    DetachTagged(PlayerEffectHook::Tag::player_status_feature);
}

void FeatureUtil::LoadFeatureFromPlayerStatus(PlayerManager* pm) {
    if (!pm) pm = Engine::World::Get().FindObjectOfType<PlayerManager>();
    if (!pm) {
        Engine::Log::Warning("there is no player manager, so the features of the player's status were not given");
        return;
    }
    Engine::Object& hook = HookObject();
    // The level 1 is only a filler, as Generate ignores it. Below the top level nothing is
    // attached.
    if (PlayerManager::IsLevelMax(pm->PlayerLevel()))
        FeatureEffectGenerator::Generate(MaxLevelFeatureEffect::Name, 1, hook);
}

// Without a holder there is nothing to reload: the holder loads every feature when it wakes.
void FeatureUtil::ReLoadFeatures() {
    if (!Locator::GetPlayerEffectHook()) return;
    // This also removes the level feature, which carries the feature tag too and has no flag, so
    // it has to be given again separately below.
    DetachAllFeatures();
    LoadFeaturesFromDB();
    LoadFeatureFromPlayerStatus(nullptr);
}

void FeatureUtil::ReLoadOnlyPlayerStatusFeatures() {
    if (!Locator::GetPlayerEffectHook()) return;
    DetachPlayerStatusFeatures();
    LoadFeatureFromPlayerStatus(nullptr);
}

}  // namespace Quarn::Feature
