#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

// A sphere. It stays round under a stretched object: the radius scales by the largest axis of the object's scale.
class SphereCollider final : public Collider {
  public:
    explicit SphereCollider(const glm::vec3& centre = glm::vec3(0.0f), float radius = 0.5f)
        : centre_(centre), radius_(radius) {}

    const glm::vec3& Centre() const { return centre_; }
    void SetCentre(const glm::vec3& centre);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

  private:
    Detail::ColliderShape BuildShape(const glm::vec3& scale) const override;
    glm::vec3 LocalCentre() const override { return centre_; }

    glm::vec3 centre_;
    float radius_;
};

}  // namespace Engine
