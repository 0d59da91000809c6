#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "field/watch/FieldObserver.h"
#include "platform/core/Handle.h"

class EnemyMapObject;

namespace Quarn::Field {

namespace Trap {
class FieldLockableDoor;
}

// The forest's watcher keeps an eye on the player's virtue: every door opened anywhere in the scene costs 1000, and
// every tree guard beaten within 200 units of it costs 100. It watches the doors that stand when it begins, and
// stops watching when it goes.
class SacredWatchrObserver : public FieldObserver {
  public:
    static constexpr int UnlockDoorVirture = -1000;
    static constexpr int DefeatTreeGuardVirture = -100;
    static constexpr float DefaultWatchDistance = 200.0f;
    // A fixed line, not a term.
    static constexpr const char* AngryToast = "Forest Wacher look angry";

    float WatchDistance() const { return DefaultWatchDistance; }

    void Watch() override;
    void WatchDoor();
    void WatchBattle();
    void UnWatchDoor();
    void UnWatchBattle();
    void OnDefeatEnemy(EnemyMapObject& enemy);
    void OnWatchUnlockDoor();
    // Within the watch distance of fromPos, or of the observer when none is given.
    bool InWatchRange(const glm::vec3& targetPos, const std::optional<glm::vec3>& fromPos = std::nullopt) const;
    static void AddPlayerVirture(int num, bool withToast);

  protected:
    void OnDestroy() override;

  private:
    std::vector<Engine::Handle<Trap::FieldLockableDoor>> watchedDoors_;
};

}  // namespace Quarn::Field
