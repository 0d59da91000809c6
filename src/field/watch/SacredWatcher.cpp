/*
 * Starts the watcher's story event and sets the mood in its flowchart as the variable "angry",
 * which is how the script learns of the player's virtue.
 */
#include "field/watch/SacredWatcher.h"

#include "platform/core/Object.h"
#include "platform/dialogue/Flowchart.h"
#include "player/PlayerVirture.h"
// The watcher's talk is a story event; only this source reaches up to it.
#include "story/minievents/MiniEventFlowChartController.h"
#include "story/minievents/MiniEventManager.h"

namespace Quarn::Field {

bool SacredWatcher::IsAngryWith(int virture) {
    return PlayerVirture::BadValue >= virture;
}

bool SacredWatcher::StartEvent(int virture) {
    const bool angry = IsAngryWith(virture);
    Engine::Object* chart = MiniEventManager::StartQuickEvent(-1, static_cast<MiniEventManager::Scenario>(ScenarioID));
    if (!chart) return angry;
    if (auto* controller = chart->GetComponent<MiniEventFlowChartController>())
        if (auto* flowchart = controller->GetFlowchart()) flowchart->SetBooleanVariable("angry", angry);
    // The mood comes back even when no event or flowchart was found, so it does not tell whether
    // the talk runs.
    return angry;
}

}  // namespace Quarn::Field
