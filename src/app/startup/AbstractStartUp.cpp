/*
 * Compares each step's stored flag with its version, runs the steps that are behind, and stamps
 * the flag afterwards.
 */
#include "app/startup/AbstractStartUp.h"

#include "app/flags/Flag.h"
#include "app/startup/CheckFeatureStartUp.h"

namespace Quarn::Start {

bool AbstractStartUp::NeedRun() const {
    // Once version 1 has run the flag holds 1, and 1 < 1 is false, so the step rests until its
    // version rises.
    return Flag::TryGetValue(fullFlagName_, -1) < reqVersion_;
}

void AbstractStartUp::UpdateFlag() const {
    Flag::UpdateOrInsertValue(fullFlagName_, reqVersion_);
}

void RunStartUps(const std::vector<AbstractStartUp*>& steps) {
    for (AbstractStartUp* step : steps) {
        if (!step->NeedRun()) continue;
        step->DoStartUp();
        step->UpdateFlag();
    }
}

void DoStartUps() {
    CheckFeatureStartUp feature;
    RunStartUps({&feature});
}

}  // namespace Quarn::Start
