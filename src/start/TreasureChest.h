#pragma once

#include "platform/core/Component.h"
#include "platform/core/Signal.h"

namespace Hollowmere {

// A chest in the yard that opens once when tapped and tells the camp what it held.
class TreasureChest : public Engine::Component {
  public:
    bool IsOpen() const { return open_; }
    void Open();
    Engine::Signal<> Opened;

  private:
    bool open_ = false;
};

// Turns its owner slowly about the vertical axis: a model on show in a window.
class Turntable : public Engine::Component {
  public:
    void SetDegreesPerSecond(float d) { degreesPerSecond_ = d; }

  protected:
    void Update() override;

  private:
    float degreesPerSecond_ = 30.0f;
    float yaw_ = 0.0f;  // kept here: angles read back from a rotation can flip past 90 degrees
};

}  // namespace Hollowmere
