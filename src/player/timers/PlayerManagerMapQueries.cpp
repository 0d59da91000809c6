// The world-map part of the player status: the state of its routines and the queries around the avatar.
#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "player/PlayerManager.h"
#include "player/timers/PlayerMapRoutines.h"
#include "worldmap/areas/AreaType.h"

using Quarn::Player::PlayerMapRoutines;
namespace Proximity = Quarn::Player::Proximity;

// Made on first request and then kept, so later callers share one state. The const getters below
// never make it: they answer with zero, none or false until something here has.
Quarn::Player::PlayerMapRoutines& PlayerManager::MapRoutines() {
    if (!mapRoutines_) mapRoutines_ = std::make_unique<PlayerMapRoutines>(*this);
    return *mapRoutines_;
}

float PlayerManager::Movedistance() const {
    return mapRoutines_ ? mapRoutines_->movedDistance : 0.0f;
}
// Makes the state if there is none yet. The first WalkStep replaces movedDistance with the
// logger's metres, so a value set before that step does not last.
void PlayerManager::SetMovedistance(float value) {
    MapRoutines().movedDistance = value;
}
float PlayerManager::KCal() const {
    return mapRoutines_ ? mapRoutines_->kcal : 0.0f;
}
// A static total, so it needs no routine state and is the same through every PlayerManager.
float PlayerManager::MovedDistanceFromSceneStart() {
    return PlayerMapRoutines::sMovedDistanceFromSceneStart;
}
// Differs from CurrentArea only while OnAreaChanged runs, since AreaStep stores the new area here
// after that call.
Quarn::WorldMap::Areas::AreaType PlayerManager::LastArea() const {
    return mapRoutines_ ? mapRoutines_->lastArea : Quarn::WorldMap::Areas::AreaType::none;
}
Quarn::WorldMap::Areas::AreaType PlayerManager::CurrentArea() const {
    return mapRoutines_ ? mapRoutines_->currentArea : Quarn::WorldMap::Areas::AreaType::none;
}
// The finding of the last DisturbStep, not a fresh check.
bool PlayerManager::IsDisturbed() const {
    return mapRoutines_ && mapRoutines_->isDisturbed;
}

// Without an avatar there is no centre to search around, so this and the queries below come back
// empty or zero and do not touch the physics.
std::vector<Engine::Collider*> PlayerManager::GetNearColliders(const glm::vec3& boxHalfSize) {
    Engine::Object* avatar = AvatarTransform();
    return avatar ? Proximity::GetNearColliders(avatar->Position(), boxHalfSize) : std::vector<Engine::Collider*>{};
}
std::vector<EnemyMapObject*> PlayerManager::GetNearEnemies(const glm::vec3& boxHalfSize) {
    Engine::Object* avatar = AvatarTransform();
    return avatar ? Proximity::GetNearEnemies(avatar->Position(), boxHalfSize) : std::vector<EnemyMapObject*>{};
}
std::vector<EnemyMapObject*> PlayerManager::GetDisturbingEnemies(float bHarfSize) {
    Engine::Object* avatar = AvatarTransform();
    return avatar ? Proximity::GetDisturbingEnemies(avatar->Position(), bHarfSize) : std::vector<EnemyMapObject*>{};
}
// Without an avatar nothing is drawn from the shared generator either.
void PlayerManager::AddRandomNoticeGauge2NearEnemies(int min, int max, const glm::vec3& boxHarfSize) {
    if (Engine::Object* avatar = AvatarTransform())
        Proximity::AddRandomNoticeGauge2NearEnemies(avatar->Position(), min, max, boxHarfSize);
}
int PlayerManager::CountAroundObjects(const std::string& tagName, float radius) {
    Engine::Object* avatar = AvatarTransform();
    return avatar ? Proximity::CountAroundObjects(avatar->Position(), tagName, radius) : 0;
}
// The names are looked up in a fixed set of kinds; an unknown one adds nothing to the count and
// logs a warning.
int PlayerManager::CountAroundObjectsWithComponent(const std::string& tagName, float radius,
                                                   std::span<const char* const> compoNames) {
    Engine::Object* avatar = AvatarTransform();
    return avatar ? Proximity::CountAroundObjectsWithComponent(avatar->Position(), tagName, radius, compoNames) : 0;
}
