#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace Quarn::Dev {

// The developer's frame-rate read-out: the mean of the per-frame rates over about redrawFreq seconds, shown on the
// label of its own object.
class FPSCount final : public Engine::Component {
  public:
    float redrawFreq = 1.0f;
    float timer = 1.0f;
    float accmulated = 0.0f;
    std::int32_t frameCount = 0;
    float fps = 0.0f;
    std::string fpsMsg;

    // One frame of deltaSeconds at that time scale; true when the read-out was renewed.
    bool Tick(float deltaSeconds, float timeScale);

  protected:
    void Update() override;
};

}  // namespace Quarn::Dev
