#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"

// Holds the close-up camera of a battle, on the scene's "Manager" object. The map enemy makes the camera at its
// "CameraPoint" when the battle begins and hands it here; the battle's end removes it, and the shakes of heavy blows
// move it. Between battles it holds nothing.
class CameraManager final : public Engine::Component {
  public:
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeStrength = 0.3f;
    static constexpr int kShakeVibrato = 15;
    static constexpr float kShakeRandomness = 90.0f;

    // The holder on the scene's "Manager" object, added there on first use; nothing when the scene has no such
    // object.
    static CameraManager* Instance();

    Engine::Camera* BattleCamera() const { return battleCamera_.Get(); }
    void SetBattleCamera(Engine::Camera* camera);
    // The scene object "Main Camera", looked up once and again only after it has gone.
    Engine::Object* MainCamera();

    // Removes the battle camera's component, when one is held, and forgets it.
    void DestroyBattleCamera();
    // Half a second of a fading shake of the battle camera; the main camera shakes when no battle camera is held.
    void ShakeBattleCamera();

  protected:
    // The battle camera goes with every end of a battle, however the battle ended.
    void Start() override;
    void OnDestroy() override;

  private:
    void ListenForBattleEnd();

    Engine::Handle<Engine::Camera> battleCamera_;
    Engine::Handle<Engine::Object> mainCamera_;
};
