#include "app/startup/CheckFeatureStartUp.h"

#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "platform/core/Log.h"
#include "player/features/FeatureUtil.h"
#include "story/events/DuvevaDerovaz2020.h"

namespace Quarn::Start {

namespace {

// A permanent feature is the flag of its name after this prefix, holding its level.
constexpr std::string_view kDragonHunterFeature = "_feature_dragon_hunter";

}  // namespace

void CheckFeatureStartUp::DoStartUp() {
    Engine::Log::Warning("RunFeatreuStartUp");
    DragonHunterStartUp();
    Quarn::Feature::FeatureUtil::ReLoadFeatures();
}

void CheckFeatureStartUp::DragonHunterStartUp() {
    if (!Flag::Check(Quarn::GameEvent::DuvevaDerovaz2020::EvnetProgressFlag)) return;
    if (Flag::TryGetValue(kDragonHunterFeature, 0) > 0) return;
    Quarn::Feature::FeatureUtil::SetFeature2DB("dragon_hunter", 1, false);
}

}  // namespace Quarn::Start
