#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace Engine {

// A box that carves the navigation mesh while it is enabled on an active object: a closed door, a put-down item.
// `size` is its full extent along the object's axes before the object's scale, about `centre`; of the object's
// rotation only the turn about the vertical counts. The hole is widened by the walkers' radius and reaches down by
// their height, so nothing walks through or under it. Enabling, disabling, moving or resizing it re-carves the
// tiles it touches at the start of the next frame; agents then plan again.
class NavObstacle final : public Component {
  public:
    explicit NavObstacle(const glm::vec3& centre = glm::vec3(0.0f), const glm::vec3& size = glm::vec3(1.0f));
    ~NavObstacle() override;

    const glm::vec3& Centre() const { return centre_; }
    void SetCentre(const glm::vec3& centre);
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size);

    std::uint64_t Id() const { return id_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    glm::vec3 centre_;
    glm::vec3 size_;
    std::uint64_t id_;
};

}  // namespace Engine
