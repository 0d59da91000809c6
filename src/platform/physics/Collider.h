#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/core/Component.h"

namespace Engine {

namespace Detail {
class CollisionScene;
struct ColliderBody;
struct ColliderShape;
}  // namespace Detail

// A shape that ray casts, overlaps and triggers can find, placed by its object's transform (scale included) and
// filtered by its object's layer. It takes part while it is enabled on an object active in the hierarchy; a
// collider added while a scene or template is being built takes part once that build has woken it.
class Collider : public Component {
  public:
    ~Collider() override;

    // A trigger reports what enters and leaves it (ITriggerListener); queries may skip triggers.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

  protected:
    Collider();

    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when a property that shapes the collider changed.
    void ShapeChanged();

  private:
    friend class Detail::CollisionScene;

    // The shape in world units for an object of this lossy scale, about the collider's centre.
    virtual Detail::ColliderShape BuildShape(const glm::vec3& scale) const = 0;
    // Where the shape sits in the object's own (unscaled, unrotated) space.
    virtual glm::vec3 LocalCentre() const { return glm::vec3(0.0f); }

    bool isTrigger_ = false;
    std::unique_ptr<Detail::ColliderBody> body_;  // present while the collider takes part
};

}  // namespace Engine
