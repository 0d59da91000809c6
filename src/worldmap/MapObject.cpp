/*
 * Gives the map object kinds their shared tap checks and their two ways of leaving the map. Each
 * watch is a routine that repeats CheckExpire or CheckFarDistance and ends when the check returns
 * true, since the object is then destroyed. Expiry deletes the row as well, while distance removes
 * just the visible object. On the ground plane, world x and z are the two axes.
 */
#include "worldmap/MapObject.h"

#include <cmath>
#include <set>

#include "app/db/DBHelper.h"
#include "app/db/MapObjectRemoval.h"
#include "app/registry/Locator.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "ui/hud/MapCanvas.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/spawner/MapPosition.h"

using Quarn::WorldMap::Areas::MapAreaUtil;

void MapObject::Start() {
    if (Engine::World::Get().ActiveScene().Name() == G::MapSceneName) StartRoutine(AutoFarDistanceDestroy());
}

bool MapObject::InReach() const {
    PlayerManager* player = Locator::GetPlayerManager();
    if (!player) return false;
    const glm::vec3 at = Owner().Position();
    return player->IsInRange(at.x, at.y, at.z);
}

bool MapObject::RefuseWhenDisturbed() {
    PlayerManager* player = Locator::GetPlayerManager();
    // With no player nothing is refused here; InReach is the check that stops the tap in that
    // case.
    if (!player || !player->IsDisturbed()) return false;
    Utility::TransToast("etc/disturbed", true, std::string(SpeakerPaths::ngSE1));
    if (auto* activity = PlayerActivityManager::Instance())
        activity->TryTutorial(PlayerActivityManager::Tutorial::disturb, "disturb");
    return true;
}

bool MapObject::RefuseWithoutHP() {
    PlayerManager* player = Locator::GetPlayerManager();
    if (!player || player->HP() > 0) return false;
    Utility::TransToast("etc/need_recover_hp_to_do_the_action", true, std::string(SpeakerPaths::ngSE1));
    return true;
}

void MapObject::RaiseNearEnemies(int min, int max, float halfSize) {
    if (PlayerManager* player = Locator::GetPlayerManager())
        player->AddRandomNoticeGauge2NearEnemies(min, max, glm::vec3(halfSize));
}

bool MapObject::IsExpired() const {
    return IsExpired(Engine::Clock::UnixTime());
}

void MapObject::ShowMapInfoWindow(const std::string& msg) const {
    if (auto* canvas = Engine::World::Get().FindObjectOfType<MapCanvas>()) canvas->ShowMapObjInfoWindow(msg);
}

float MapObject::GetDistance() const {
    glm::vec3 at = Owner().Position();
    // Height is left out: an object at x 3, y 50, z 4 is 5 away.
    return std::hypot(at.x, at.z);
}

int MapObject::CountNearMapObjects(const glm::vec3& position, float radius) {
    int count = 0;
    // Colliders are counted, not objects, so an object with two of them in the sphere adds 2.
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(position, radius))
        if (collider->Owner().CompareTag(kMapObjectTag)) ++count;
    return count;
}

bool MapObject::CheckExpire() {
    // A busy object just answers false, so the watch asks again at its next round and the row
    // survives until then.
    if (IsBusy() || !IsExpired()) return false;
    DBHelper::ExeQuery(DBHelper::MapDBPath(), "delete from map_object where id = ?", {id_});
    if (type_ == G::MapObjectType::npc && DBHelper::HasTable(DBHelper::InventoryDBPath(), "npc_inventory"))
        DBHelper::ExeQuery(DBHelper::InventoryDBPath(), "delete from npc_inventory where npc_id = ?", {id_});
    Engine::Object::Destroy(Owner());
    return true;
}

bool MapObject::CheckFarDistance() {
    std::optional<Engine::GeoPosition> here = MapPosition::Current();
    // With no position known, distance cannot be judged and the object stays.
    if (!here || IsBusy()) return false;
    glm::dvec2 player = MapAreaUtil::ToWorld(here->latitude, here->longitude);
    glm::vec3 at = Owner().Position();
    double dx = static_cast<double>(at.x) - player.x;
    // ToWorld gives a flat pair, whose y is the world's z.
    double dz = static_cast<double>(at.z) - player.y;
    // Squares are compared, which needs no root. At a limit of 1500, offsets of 900 and 1200 sum
    // to 2,250,000, exactly the limit squared, and the object goes.
    if (dx * dx + dz * dz < static_cast<double>(G::DeleteDistance) * G::DeleteDistance) return false;
    Engine::Object::Destroy(Owner());
    return true;
}

Engine::Routine MapObject::AutoExpire() {
    while (!CheckExpire()) co_await Engine::Seconds{kExpireCheckSec};
}

Engine::Routine MapObject::AutoFarDistanceDestroy() {
    do {
        co_await Engine::Seconds{kFarCheckSec};
    } while (!CheckFarDistance());
}
