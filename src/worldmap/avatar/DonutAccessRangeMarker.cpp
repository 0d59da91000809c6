/*
 * Sizes the ring when it starts and then from an endless routine, both through Refresh, so the
 * scale trails a change of range by about one wait.
 */
#include "worldmap/avatar/DonutAccessRangeMarker.h"

#include "app/registry/Locator.h"
#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerManager.h"

void DonutAccessRangeMarker::Start() {
    Refresh();
    StartRoutine(RefreshLoop());
}

void DonutAccessRangeMarker::Refresh() {
    PlayerManager* player = Locator::GetPlayerManager();
    // Without a player manager the ring keeps its last scale, and the routine tries again after
    // the next wait.
    if (!player) return;
    const float r = player->GetTotalAccessRange();
    // The ring lies in the x-z plane with a radius of 1.
    Owner().SetLocalScale({r, 1.0f, r});
}

Engine::Routine DonutAccessRangeMarker::RefreshLoop() {
    for (;;) {
        co_await Engine::Seconds{kRefreshSec};
        Refresh();
    }
}

void DonutAccessRangeMarker::SetVisible(bool b) {
    for (Engine::MeshRenderer* renderer : Owner().GetComponentsInChildren<Engine::MeshRenderer>(true))
        renderer->SetEnabled(b);
}
