/*
 * Runs a door that is either opened directly or handed to the unlock screen, and keeps its state
 * in param. TryOpen collects the player's HP and the screen, and TryUnlockDoor decides with them.
 * SetParam4Spawn fills param for a new door, while DumpJSON and LoadJSON carry it to and from its
 * saved record. The size and centre of the navigation obstacle travel in the same record.
 */
#include "field/trap/FieldLockableDoor.h"

#include <nlohmann/json.hpp>

#include "app/registry/Locator.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/minigame/UnlockFailTrap.h"
#include "field/trap/TrapRules.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavObstacle.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "ui/UIManager.h"
#include "ui/unlock/UnlockUI.h"

namespace Quarn::Field::Trap {

namespace {
using Json = nlohmann::ordered_json;
}

// ---- the lock ----

void FieldLockableDoor::Open() {
    // Listeners are told first, while the door and its components still exist.
    NotifyOpen.Notify(*this);
    if (auto* object = Owner().GetComponent<FieldObject>())
        object->Delete(true);
    else
        Engine::Object::Destroy(Owner());
}

bool FieldLockableDoor::TryOpen() {
    PlayerManager* player = Locator::GetPlayerManager();
    UIManager* ui = UIManager::Instance();
    Engine::Object* canvas = ui ? ui->UnlockCanvas() : nullptr;
    // Without a player manager the HP counts as 0, so the attempt is refused.
    return TryUnlockDoor(player ? player->HP() : 0, canvas ? canvas->GetComponent<UnlockUI>() : nullptr);
}

// True means that the attempt went ahead, not that the door is open: a locked door also returns
// true, once the unlock screen is showing.
bool FieldLockableDoor::TryUnlockDoor(int playerHP, UnlockUI* unlockUI) {
    // The figure stops even when the attempt is then refused.
    if (FieldManager* manager = FieldManager::Instance()) manager->StopPlayerMove();
    if (playerHP <= 0) {
        Utility::TransToast("etc/need_recover_hp_to_do_the_action", true, std::string(SpeakerPaths::ngSE1));
        return false;
    }
    if (param.isLocked) {
        if (auto* activity = PlayerActivityManager::Instance())
            activity->TryTutorial(PlayerActivityManager::Tutorial::unlock, "unlock");
        // The tutorial has been tried by now even if there is no screen to show.
        if (!unlockUI) return false;
        // The screen is given its door before it is shown, so it does not appear without one.
        unlockUI->Init(*this, false);
        unlockUI->Owner().SetActive(true);
        return true;
    }
    if (FieldManager* manager = FieldManager::Instance()) manager->DestroyInteractContextCanvas();
    Open();
    return true;
}

void FieldLockableDoor::Close() {
    param.isOpen = false;
    // Writes the changed state back; a door without a field object changes only in memory.
    if (auto* object = Owner().GetComponent<FieldObject>()) object->UpdateJSON2DB();
}

void FieldLockableDoor::Lock() {
    param.isLocked = true;
    if (auto* object = Owner().GetComponent<FieldObject>()) object->UpdateJSON2DB();
}

void FieldLockableDoor::TriggerTrap() {
    UnlockFailTrap::OnStartTrap(this);
}

std::string FieldLockableDoor::GetName() const {
    // A level 3 door ends in " LV.3".
    return Utility::Translate("Field/locked_door", true) + " LV." + std::to_string(param.level);
}

// ---- the field object ----

bool FieldLockableDoor::IsReach(const glm::vec3& actorPos) {
    // A full 3D distance, so height counts as well; exactly ReachDistance is still within reach.
    return glm::distance(actorPos, Owner().Position()) <= ReachDistance;
}

std::vector<FieldObject::InteractType> FieldLockableDoor::GetInteractTypeList() {
    return {FieldObject::InteractType::move, FieldObject::InteractType::unlock};
}

// Each key must be spelled exactly as in LoadJSON, where a key that is not found silently becomes
// its default.
std::string FieldLockableDoor::DumpJSON() {
    Json record;
    record["isOpen"] = param.isOpen;
    record["isLocked"] = param.isLocked;
    record["level"] = param.level;
    record["trapType"] = static_cast<int>(param.trapType);
    record["difficuly"] = param.difficuly;
    record["obstacleCenterX"] = param.obstacleCenterX;
    record["obstacleCenterY"] = param.obstacleCenterY;
    record["obstacleCenterZ"] = param.obstacleCenterZ;
    record["obstacleSizeX"] = param.obstacleSizeX;
    record["obstacleSizeY"] = param.obstacleSizeY;
    record["obstacleSizeZ"] = param.obstacleSizeZ;
    return record.dump();
}

void FieldLockableDoor::LoadJSON(const std::string& json) {
    // Malformed text throws here, before param is touched.
    const Json record = Json::parse(json);
    // Missing keys fall back to a closed, locked, level 1 door with no trap and a unit-sized
    // obstacle.
    param.isOpen = record.value("isOpen", false);
    param.isLocked = record.value("isLocked", true);
    param.level = record.value("level", 1);
    const int trap = record.value("trapType", 0);
    // Only numbers that match a known trap type are accepted; any other leaves the door without a
    // trap instead of holding an invalid enum value.
    param.trapType = G::LockTrapType::notrap;
    for (G::LockTrapType t : Engine::EnumValues<G::LockTrapType>())
        if (static_cast<int>(t) == trap) param.trapType = t;
    param.difficuly = record.value("difficuly", kSpawnDifficulty);
    param.obstacleCenterX = record.value("obstacleCenterX", 0.0f);
    param.obstacleCenterY = record.value("obstacleCenterY", 0.0f);
    param.obstacleCenterZ = record.value("obstacleCenterZ", 0.0f);
    param.obstacleSizeX = record.value("obstacleSizeX", 1.0f);
    param.obstacleSizeY = record.value("obstacleSizeY", 1.0f);
    param.obstacleSizeZ = record.value("obstacleSizeZ", 1.0f);
    // A door saved as open removes itself on loading, so its obstacle need not be restored.
    if (param.isOpen) {
        Engine::Object::Destroy(Owner());
        return;
    }
    if (Engine::NavObstacle* obstacle = Obstacle()) {
        obstacle->SetCentre({param.obstacleCenterX, param.obstacleCenterY, param.obstacleCenterZ});
        obstacle->SetSize({param.obstacleSizeX, param.obstacleSizeY, param.obstacleSizeZ});
    }
}

Engine::NavObstacle* FieldLockableDoor::Obstacle() const {
    return Owner().GetComponent<Engine::NavObstacle>();
}

void FieldLockableDoor::CopyObstacleToParam() {
    Engine::NavObstacle* obstacle = Obstacle();
    // Without an obstacle, param keeps the values it already had.
    if (!obstacle) return;
    param.obstacleCenterX = obstacle->Centre().x;
    param.obstacleCenterY = obstacle->Centre().y;
    param.obstacleCenterZ = obstacle->Centre().z;
    param.obstacleSizeX = obstacle->Size().x;
    param.obstacleSizeY = obstacle->Size().y;
    param.obstacleSizeZ = obstacle->Size().z;
}

void FieldLockableDoor::SetParam4Spawn(int callCount) {
    FieldManager* manager = FieldManager::Instance();
    // A door with scene parameters, or one in a scene without a manager, skips the dice and is
    // stored with param as it stands.
    if (!useSceneParam && manager) {
        const FieldDB::FieldParam& field = manager->FieldParam();
        Engine::Random& random = Engine::Random::Global();
        random.InitState(field.seed);
        // Every door starts again from the field's seed, so callCount is what sets doors apart:
        // with 2, two draws are thrown away and the third decides on spawning. The same seed and
        // count give the same door again.
        for (int i = 0; i < callCount; ++i) random.Range(0, 1);
        // With a spawnRate of 0.3, a draw of 0.25 goes on and one of 0.4 returns, leaving param
        // unchanged and nothing stored.
        if (random.Value() > spawnRate) return;
        param.isOpen = false;
        param.isLocked = true;
        // Level and trap are drawn from the same generator one after the other, so swapping the
        // two lines would change the doors of existing seeds.
        param.level = TrapRules::DoorLevel(random, field.level);
        param.trapType = TrapRules::DoorTrap(random);
        param.difficuly = kSpawnDifficulty;
    }
    // Done before the insert, so that param already describes the obstacle when the door is
    // stored.
    CopyObstacleToParam();
    if (auto* object = Owner().GetComponent<FieldObject>()) object->Insert2DB(prefabPath, std::nullopt, true);
}

}  // namespace Quarn::Field::Trap
