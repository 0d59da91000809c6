#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

// The world map's camera, beside the orbit camera on the map's camera object. It keeps the view on the player and
// turns a press on the world into a tap of the map object under it. A press that the interface takes, or any press
// while a battle runs, reaches no map object.
class MapCamera : public Engine::Component {
  public:
    static constexpr float kMinHeight = 500.0f;
    static constexpr float kMaxHeight = 3000.0f;
    // Metres from the camera: the fog never starts nearer than kFogStart, nor more than kFogBeforePlayer short of the
    // player, and is whole kFogDepth further on.
    static constexpr float kFogStart = 40.0f;
    static constexpr float kFogBeforePlayer = 5.0f;
    static constexpr float kFogDepth = 120.0f;
    // Where the fog starts and where it is whole, for the view's distance from the player.
    static glm::vec2 FogAt(float viewDistance);

    float CameraHeight() const { return cameraHeight_; }
    // Kept within 500 and 3000.
    void SetCameraHeight(float height);
    void ToggleIsRotate() { isRotate_ = !isRotate_; }
    bool IsRotate() const { return isRotate_; }

    // The map object under a point of the screen (pixels of a screen of that size), when a press there may reach
    // one: tagged as a map object, and neither the interface nor a battle in the way.
    static Engine::Object* PickMapObject(const Engine::Object& camera, glm::vec2 screen, glm::vec2 screenSize);
    // The object under that point whatever its tag, when a press there may reach the world.
    static Engine::Object* PickObject(const Engine::Object& camera, glm::vec2 screen, glm::vec2 screenSize);
    // The primary pointer went down in this frame over the object (or a part of it), seen from the main camera, and
    // neither the interface nor a battle took the press: the pointer-click of things that answer taps themselves.
    static bool PressedOn(const Engine::Object& target);
    // Sends the tap to every map object component of the object.
    static void SendClick(Engine::Object& target);

  protected:
    void Update() override;

  private:
    // Where the player stands: the avatar, else the device's location. It is asked every frame, so it searches the
    // world for nothing.
    static std::optional<glm::vec3> PlayerPoint();

    float cameraHeight_ = 20.0f;
    bool isRotate_ = false;
};
