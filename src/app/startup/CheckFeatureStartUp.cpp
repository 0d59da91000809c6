#include "app/startup/CheckFeatureStartUp.h"

#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "platform/core/Log.h"
#include "player/features/FeatureUtil.h"

namespace Quarn::Start {

namespace {

constexpr std::string_view kDragonRaidProgress = "DuvevaDerovaz2020_progress";
// A permanent feature is the flag of its name after this prefix, holding its level.
constexpr std::string_view kDragonHunterFeature = "_feature_dragon_hunter";

}  // namespace

void CheckFeatureStartUp::DoStartUp() {
    Engine::Log::Warning("RunFeatreuStartUp");
    DragonHunterStartUp();
    Quarn::Feature::FeatureUtil::ReLoadFeatures();
}

void CheckFeatureStartUp::DragonHunterStartUp() {
    if (!Flag::Check(kDragonRaidProgress)) return;
    if (Flag::TryGetValue(kDragonHunterFeature, 0) > 0) return;
    Quarn::Feature::FeatureUtil::SetFeature2DB("dragon_hunter", 1, false);
}

}  // namespace Quarn::Start
