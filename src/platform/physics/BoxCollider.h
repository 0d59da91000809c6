#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

// An oriented box: `size` is its full extent along the object's axes, before the object's scale.
class BoxCollider final : public Collider {
  public:
    explicit BoxCollider(const glm::vec3& centre = glm::vec3(0.0f), const glm::vec3& size = glm::vec3(1.0f))
        : centre_(centre), size_(size) {}

    const glm::vec3& Centre() const { return centre_; }
    void SetCentre(const glm::vec3& centre);
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size);

  private:
    Detail::ColliderShape BuildShape(const glm::vec3& scale) const override;
    glm::vec3 LocalCentre() const override { return centre_; }

    glm::vec3 centre_;
    glm::vec3 size_;
};

}  // namespace Engine
