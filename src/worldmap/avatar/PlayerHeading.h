#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

class BattleManager;

// Turns the avatar's figure with the device's compass, while that is switched on and no battle runs; otherwise the
// figure faces the way it walks.
class PlayerHeading : public Engine::Component {
  public:
    // The figure to turn.
    Engine::Handle<Engine::Object> targetTrans;

    void EnableCompassHeading(bool b) { compassHeading_ = b; }
    bool CompassHeading() const { return compassHeading_; }
    // The figure's local angles at the last turn, each in 0 to 360 degrees.
    glm::vec3 PlayerLocalEuler() const { return playerLocalEuler_; }

    // One turn to a heading in degrees clockwise from north, keeping the figure's tilt.
    void TurnTo(double heading);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    bool compassHeading_ = false;
    glm::vec3 playerLocalEuler_{0.0f};
};
