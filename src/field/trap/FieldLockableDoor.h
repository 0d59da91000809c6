#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "app/config/G.h"
#include "battle/BattleEventNotifier.h"
#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"
#include "worldmap/locks/ILockable.h"

class UnlockUI;

namespace Engine {
class NavObstacle;
}

namespace Quarn::Field::Trap {

// A locked door of a dungeon. While it stands it blocks the way with its navigation obstacle; it is picked through
// the lock-picking window (no bonus for doors), and once open it goes for good, row and all, and tells whoever
// listens.
class FieldLockableDoor : public Engine::Component,
                          public ILockable,
                          public IFieldInteract,
                          public IParamJSON,
                          public ISpawnable {
  public:
    static constexpr float ReachDistance = 2.0f;
    // The minigame's very hard table.
    static constexpr int kSpawnDifficulty = 5;

    // The stored state, as the row's JSON in this order.
    struct Param {
        bool isOpen = false;
        bool isLocked = true;
        int level = 1;
        G::LockTrapType trapType = G::LockTrapType::notrap;
        int difficuly = kSpawnDifficulty;
        float obstacleCenterX = 0.0f, obstacleCenterY = 0.0f, obstacleCenterZ = 0.0f;
        float obstacleSizeX = 1.0f, obstacleSizeY = 1.0f, obstacleSizeZ = 1.0f;
    };

    // ---- the designer's values ----
    std::string prefabPath;
    bool useSceneParam = false;
    float spawnRate = 1.0f;
    Param param;

    // Raised with the door as it opens.
    Quarn::Battle::BattleEventNotifier::Event<FieldLockableDoor&> NotifyOpen;

    // ---- ILockable ----
    void Open() override;
    // The interaction unlock: with the player's HP and the scene's lock-picking window.
    bool TryOpen() override;
    void Close() override;
    void Lock() override;
    void Unlock() override { Open(); }
    void TriggerTrap() override;
    bool Locked() const override { return param.isLocked; }
    // "LV." and the level.
    std::string GetName() const override;
    G::LockTrapType TrapType() const override { return param.trapType; }
    int Difficulty() const override { return param.difficuly; }

    // ---- IFieldInteract ----
    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;

    // ---- IParamJSON ----
    std::string DumpJSON() override;
    // An open door's row removes the door; the obstacle takes the stored centre and size.
    void LoadJSON(const std::string& json) override;

    // ---- ISpawnable ----
    void SetParam4Spawn(int callCount) override;
    const std::string& PrefabPath() const override { return prefabPath; }
    void SetPrefabPath(std::string path) override { prefabPath = std::move(path); }

    // Refused without HP; a locked door hands itself to the window, an unlocked one opens at once. True when the
    // window was shown or the door opened.
    bool TryUnlockDoor(int playerHP, UnlockUI* unlockUI);

  private:
    Engine::NavObstacle* Obstacle() const;
    void CopyObstacleToParam();
};

}  // namespace Quarn::Field::Trap
