/*
 * Holds an obstacle's box and passes its changes to the one NavWorld; the setters only raise a
 * flag there, and the mesh takes the new box at NavWorld's next sync.
 */
#include "platform/navigation/NavObstacle.h"

#include "platform/navigation/NavWorld.h"

namespace Engine {

namespace {
// Incremented before use, so the first id is 1.
std::uint64_t nextObstacleId = 0;
}

NavObstacle::NavObstacle(const glm::vec3& centre, const glm::vec3& size)
    : centre_(centre), size_(size), id_(++nextObstacleId) {}

NavObstacle::~NavObstacle() = default;

void NavObstacle::SetCentre(const glm::vec3& centre) {
    centre_ = centre;
    Detail::NavWorld::Get().ObstacleChanged();
}

void NavObstacle::SetSize(const glm::vec3& size) {
    size_ = size;
    Detail::NavWorld::Get().ObstacleChanged();
}

void NavObstacle::OnEnable() {
    Detail::NavWorld::Get().AddObstacle(*this);
}

void NavObstacle::OnDisable() {
    Detail::NavWorld::Get().RemoveObstacle(*this);
}

}  // namespace Engine
