#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

enum class CapsuleAxis { X, Y, Z };

// A capsule along one of the object's axes. `height` is the full length, both caps included, and is never shorter
// than the diameter. Under scale the height follows the capsule's axis and the radius the larger of the other two.
class CapsuleCollider final : public Collider {
  public:
    explicit CapsuleCollider(const glm::vec3& centre = glm::vec3(0.0f), float radius = 0.5f, float height = 2.0f,
                             CapsuleAxis axis = CapsuleAxis::Y)
        : centre_(centre), radius_(radius), height_(height), axis_(axis) {}

    const glm::vec3& Centre() const { return centre_; }
    void SetCentre(const glm::vec3& centre);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    CapsuleAxis Axis() const { return axis_; }
    void SetAxis(CapsuleAxis axis);

  private:
    Detail::ColliderShape BuildShape(const glm::vec3& scale) const override;
    glm::vec3 LocalCentre() const override { return centre_; }

    glm::vec3 centre_;
    float radius_;
    float height_;
    CapsuleAxis axis_;
};

}  // namespace Engine
