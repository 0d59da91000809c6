/*
 * Finds the closest floor marker by going through all those the world returns.
 */
#include "field/FieldFloor.h"

#include <limits>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace Quarn::Field {

FieldFloor* FieldFloor::Nearest(const glm::vec3& pos) {
    FieldFloor* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (FieldFloor* floor : Engine::World::Get().FindObjectsOfType<FieldFloor>()) {
        const glm::vec3 d = floor->Owner().Position() - pos;
        // The squared distance orders the floors just as the true one would, without a square
        // root: an offset of (3, 0, 4) gives 25.
        const float distance = glm::dot(d, d);
        // Strictly less, so of two equally near floors the first one found stays.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = floor;
        }
    }
    return best;
}

}  // namespace Quarn::Field
