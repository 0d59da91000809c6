/*
 * Starts active and lets a routine look at the player's virtue at intervals, until CheckOnce finds
 * it bad, switches the flag off and destroys the component.
 */
#include "field/watch/VirtureAggressiveEnemyStopper.h"

#include "app/registry/Locator.h"
#include "platform/core/Object.h"
#include "player/PlayerManager.h"
#include "player/PlayerVirture.h"

namespace Quarn::Field {

bool VirtureAggressiveEnemyStopper::IsBadPlayer(int playerVurture) {
    return PlayerVirture::BadValue >= playerVurture;
}

bool VirtureAggressiveEnemyStopper::IsMeetCondition() {
    PlayerManager* player = Locator::GetPlayerManager();
    // Without a player manager the condition counts as met, so the stopper stays.
    return !player || !IsBadPlayer(player->VirtureValue());
}

void VirtureAggressiveEnemyStopper::Start() {
    SetIsActive(true);
    StartRoutine(CheckLoop());
}

bool VirtureAggressiveEnemyStopper::CheckOnce() {
    SetIsActive(IsMeetCondition());
    if (AbstractConditinalFlag::IsActive()) return true;
    Engine::Object::Destroy(*this);
    return false;
}

Engine::Routine VirtureAggressiveEnemyStopper::CheckLoop() {
    for (;;) {
        // CheckOnce has destroyed this component when it returns false, so the loop must end
        // without touching it again.
        if (!CheckOnce()) co_return;
        co_await Engine::Seconds(CheckInterval);
    }
}

}  // namespace Quarn::Field
