/*
 * Subscribes to door openings and enemy defeats and turns them into losses of the player's virtue.
 * Watch adds the handlers and OnDestroy takes them off, with this observer's address as the key in
 * both places. The doors are remembered in watchedDoors_ for that; the battle manager is looked up
 * again each time.
 */
#include "field/watch/SacredWatchrObserver.h"

#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "field/trap/FieldLockableDoor.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::Field {

void SacredWatchrObserver::Watch() {
    WatchDoor();
    WatchBattle();
}

void SacredWatchrObserver::WatchDoor() {
    for (Trap::FieldLockableDoor* door : Engine::World::Get().FindObjectsOfType<Trap::FieldLockableDoor>()) {
        // The lambda holds a bare this, so the subscription must be removed before the observer is
        // gone.
        door->NotifyOpen.Add(this, [this](Trap::FieldLockableDoor&) { OnWatchUnlockDoor(); });
        watchedDoors_.emplace_back(door);
    }
}

void SacredWatchrObserver::UnWatchDoor() {
    for (auto& door : watchedDoors_)
        if (door) door->NotifyOpen.Remove(this);
    watchedDoors_.clear();
}

void SacredWatchrObserver::WatchBattle() {
    if (BattleManager* battle = Locator::GetBattleManager())
        battle->MyBattleEventNotifier().OnDefeatEnemy.Add(this,
                                                          [this](EnemyMapObject& enemy) { OnDefeatEnemy(enemy); });
}

void SacredWatchrObserver::UnWatchBattle() {
    if (BattleManager* battle = Locator::GetBattleManager()) battle->MyBattleEventNotifier().OnDefeatEnemy.Remove(this);
}

void SacredWatchrObserver::OnDestroy() {
    UnWatchBattle();
    UnWatchDoor();
}

void SacredWatchrObserver::OnDefeatEnemy(EnemyMapObject& enemy) {
    // Only tree guards count, and a guard exactly at the watch distance still does.
    if (enemy.EnemyType() != G::EnemyType::tree_guard || !InWatchRange(enemy.Owner().Position())) return;
    AddPlayerVirture(DefeatTreeGuardVirture, true);
}

void SacredWatchrObserver::OnWatchUnlockDoor() {
    // Distance plays no part here, unlike with tree guards.
    AddPlayerVirture(UnlockDoorVirture, true);
    Utility::Toast(AngryToast);
}

bool SacredWatchrObserver::InWatchRange(const glm::vec3& targetPos, const std::optional<glm::vec3>& fromPos) const {
    const glm::vec3 from = fromPos.value_or(Owner().Position());
    return glm::distance(from, targetPos) <= DefaultWatchDistance;
}

void SacredWatchrObserver::AddPlayerVirture(int num, bool withToast) {
    if (PlayerManager* player = Locator::GetPlayerManager()) player->AddVirture(num, withToast);
}

}  // namespace Quarn::Field
