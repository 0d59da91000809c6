/*
 * Keeps hold of the battle camera from the moment it is handed over until the battle's end event,
 * which destroys it. Both cameras are held through handles, so one destroyed elsewhere reads as
 * null here. The end event can only be heard once a battle driver is registered, so listening is
 * tried at two moments.
 */
#include "battle/presentation/CameraManager.h"

#include "app/registry/Locator.h"
#include "battle/BattleManager.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

CameraManager* CameraManager::Instance() {
    Engine::Object* manager = Engine::World::Get().Find("Manager");
    if (!manager) return nullptr;
    if (auto* held = manager->GetComponent<CameraManager>()) return held;
    return &manager->AddComponent<CameraManager>();
}

void CameraManager::SetBattleCamera(Engine::Camera* camera) {
    battleCamera_ = Engine::Handle<Engine::Camera>(camera);
    // The holder may have been made before the scene's battle driver.
    ListenForBattleEnd();
}

void CameraManager::Start() {
    ListenForBattleEnd();
}

void CameraManager::ListenForBattleEnd() {
    BattleManager* battle = Locator::GetBattleManager();
    if (!battle) return;
    // The callback holds a handle, not a bare pointer, so a call after this component has gone
    // does nothing. The `this` given to Add is the key OnDestroy removes by.
    Engine::Handle<CameraManager> self(this);
    battle->MyBattleEventNotifier().OnEndBattleNotify.Add(this, [self] {
        if (CameraManager* held = self.Get()) held->DestroyBattleCamera();
    });
}

void CameraManager::OnDestroy() {
    if (BattleManager* battle = Locator::GetBattleManager())
        battle->MyBattleEventNotifier().OnEndBattleNotify.Remove(this);
}

Engine::Object* CameraManager::MainCamera() {
    if (!mainCamera_)
        if (Engine::Object* found = Engine::World::Get().Find("Main Camera"))
            mainCamera_ = Engine::Handle<Engine::Object>(*found);
    return mainCamera_.Get();
}

void CameraManager::DestroyBattleCamera() {
    if (Engine::Camera* camera = battleCamera_.Get()) Engine::Object::DestroyImmediate(*camera);
    // With the handle emptied, a further call finds no camera and does nothing.
    battleCamera_ = {};
}

void CameraManager::ShakeBattleCamera() {
    // The shake moves the object that carries the camera, not the camera component.
    Engine::Object* target = battleCamera_ ? &battleCamera_->Owner() : MainCamera();
    if (!target) return;
    Engine::Tweens::ShakePosition(*target, kShakeSeconds, glm::vec3(kShakeStrength), kShakeVibrato, kShakeRandomness,
                                  true);
}
