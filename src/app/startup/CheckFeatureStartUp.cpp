#include "app/startup/CheckFeatureStartUp.h"

#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "platform/core/Log.h"

namespace Quarn::Start {

namespace {

constexpr std::string_view kDragonRaidProgress = "DuvevaDerovaz2020_progress";
// A permanent feature is the flag of its name after this prefix, holding its level.
constexpr std::string_view kDragonHunterFeature = "_feature_dragon_hunter";

}  // namespace

void CheckFeatureStartUp::DoStartUp() {
    Engine::Log::Warning("RunFeatreuStartUp");
    DragonHunterStartUp();
    // TODO(player features): reattach every feature to the effect holder (FeatureUtil::ReLoadFeatures).
}

void CheckFeatureStartUp::DragonHunterStartUp() {
    if (!Flag::Check(kDragonRaidProgress)) return;
    if (Flag::TryGetValue(kDragonHunterFeature, 0) > 0) return;
    // TODO(player features): this is FeatureUtil::SetFeature2DB("dragon_hunter", 1, false), which also reloads.
    if (!DBHelper::HasTable(DBHelper::StatusDBPath(), "flag")) throw std::runtime_error("No flag table!");
    Flag::UpdateOrInsertValue(kDragonHunterFeature, 1);
}

}  // namespace Quarn::Start
