/*
 * Switches the compass on when enabled, starting the location service if need be, and then writes
 * the true heading to the figure in each frame, at once and without easing.
 */
#include "worldmap/avatar/PlayerHeading.h"

#include <cmath>

#include "app/registry/Locator.h"
#include "battle/BattleManager.h"
#include "platform/location/LocationManager.h"

void PlayerHeading::OnEnable() {
    if (Engine::LocationManager* location = Engine::LocationManager::Find()) {
        location->SetCompassEnabled(true);
        if (!location->IsServiceRunning()) location->StartService();
    }
}

void PlayerHeading::Update() {
    if (BattleManager* battle = Locator::GetBattleManager(); battle && battle->BattleMode()) return;
    if (!compassHeading_) return;
    Engine::LocationManager* location = Engine::LocationManager::Find();
    if (!location) return;
    if (std::optional<double> heading = location->TrueHeading()) TurnTo(*heading);
}

void PlayerHeading::TurnTo(double heading) {
    Engine::Object* target = targetTrans.Get();
    if (!target) return;
    glm::vec3 e = target->LocalEulerAngles();
    // The second remainder brings negative angles into range: -30 becomes 330, and 725 becomes 5.
    for (int i = 0; i < 3; ++i) e[i] = std::fmod(std::fmod(e[i], 360.0f) + 360.0f, 360.0f);
    // Stored before the new heading is set, so the yaw kept here is the one the turn started from.
    playerLocalEuler_ = e;
    target->SetLocalEulerAngles({e.x, static_cast<float>(heading), e.z});
}
