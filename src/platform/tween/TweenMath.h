#pragma once

#include <glm/glm.hpp>

// Pieces the tween files share.
namespace Engine::Detail {

inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}

// Restarts the stream shakes draw from.
void ResetShakeRandom();

}  // namespace Engine::Detail
