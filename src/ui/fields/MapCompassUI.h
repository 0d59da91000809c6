#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
}

// Keeps the world map's compass needle turned with the map camera.
class MapCompassUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/MapCompassCanvas";

    // The camera's yaw in degrees, made positive.
    static float YawOf(float eulerY);

    Engine::Handle<Engine::Object> cam;
    Engine::Handle<Engine::Object> compassImg;
    // The last yaw shown, degrees.
    float camYRot = 0;

  protected:
    void Update() override;
};

// An info panel that goes at a tap.
class MapObjectInfoWindow final : public Engine::Component {
  public:
    void Click();
};
