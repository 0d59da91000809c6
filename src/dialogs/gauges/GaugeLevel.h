#pragma once

#include <glm/vec4.hpp>
#include <vector>

namespace Engine {
class Object;
class Tween;
namespace Ui {
class Image;
}
}  // namespace Engine

// What every gauge animator shares: the colour that a fill level takes and the curve a gauge moves on.
namespace Quarn::UI::Animation {

struct GaugeLevels {
    // Highest first: a fill takes the colour of the first threshold at or below it.
    std::vector<float> thresholds{0.7f, 0.3f, 0.0f};
    std::vector<glm::vec4> colors{
        {0, 1, 0, 1},                            // green
        {1, 235.0f / 255.0f, 4.0f / 255.0f, 1},  // yellow
        {1, 0, 0, 1},                            // red
    };
};

// The colour of `fill`. A fill below every threshold, or not a number, is an error: the caller's owner let its
// value leave the range it keeps.
glm::vec4 GaugeLevelColor(const GaugeLevels& levels, float fill);

// Fast at first, slowing towards the end; 0 at 0 and 1 at 1.
float OutCirc(float t);

// Animates the image's fill amount from where it is to `to`.
Engine::Tween AnimateFillAmount(Engine::Object& owner, Engine::Ui::Image& image, float to, float duration);

}  // namespace Quarn::UI::Animation
