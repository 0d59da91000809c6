#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace Engine::Map {

// A building's outline and its holes (courtyards), in any order and either turn, with their bounding box.
struct BuildingPlan {
    std::vector<std::vector<glm::vec2>> rings;
    glm::vec2 lo{0.0f};
    glm::vec2 hi{0.0f};

    static BuildingPlan Of(std::vector<std::vector<glm::vec2>> rings);
};

// The ground plans of a tile's buildings, in metres about the tile's origin (x east, y the world's z), on the tile's
// object: whether a point lies inside a building, and the nearest way out of one.
class BuildingFootprints : public Component {
  public:
    BuildingFootprints() = default;
    explicit BuildingFootprints(std::vector<BuildingPlan> plans) : plans_(std::move(plans)) {}

    const std::vector<BuildingPlan>& Plans() const { return plans_; }
    // The building the point stands in, or nothing: inside an outline and not in one of its holes.
    const BuildingPlan* Under(glm::vec2 point) const;

  private:
    std::vector<BuildingPlan> plans_;
};

// The point of the plan's edges nearest to `point`, moved `margin` metres further away from the point, which lies
// inside: a step out through the nearest wall.
glm::vec2 WayOut(const BuildingPlan& plan, glm::vec2 point, float margin);

}  // namespace Engine::Map
