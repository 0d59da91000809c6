#pragma once

#include "platform/core/Component.h"

namespace Engine {

// A soft glow around the bright parts of what its camera draws: the light of a sunny meadow, a glowing crystal,
// a magic circle. Put it on a camera's object; while it is enabled on an enabled camera, the frame gets the glow after
// the cameras and before the widgets (with the settings of the first such camera). Colours above the threshold (by
// their brightest channel, 0 to 1) spill into their surroundings, scaled by the intensity.
class Bloom : public Component {
  public:
    float Threshold() const { return threshold_; }
    void SetThreshold(float threshold) { threshold_ = threshold; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

  private:
    float threshold_ = 0.72f;
    float intensity_ = 0.55f;
};

}  // namespace Engine
