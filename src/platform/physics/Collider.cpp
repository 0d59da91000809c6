/*
 * Ties colliders to the collision scene and builds the primitive shapes. Enabling a collider gives
 * it a body in the scene and disabling takes it away. Setters only store the value and mark the
 * body; the scene calls BuildShape at its next sync, so several changes in between cost one
 * rebuild.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CollisionScene.h"
#include "platform/physics/SphereCollider.h"

namespace Engine {

// Defined here, like the destructor, because the header only declares ColliderBody and the
// unique_ptr needs the full type.
Collider::Collider() = default;

Collider::~Collider() {
    // Normally gone at OnDisable; still here only when its object is freed without a destruction (at exit).
    if (body_) Detail::CollisionScene::Get().Remove(*this, false);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // The flag does not alter the geometry, but this way the scene takes note of the change at its
    // next sync.
    ShapeChanged();
}

void Collider::OnEnable() {
    Detail::CollisionScene::Get().Add(*this);
}

void Collider::OnDisable() {
    Detail::CollisionScene::Get().Remove(*this, true);
}

void Collider::ShapeChanged() {
    // Without a body there is nothing to mark; BuildShape reads the current values when it runs.
    if (body_) Detail::CollisionScene::Get().MarkShapeDirty(*this);
}

// ---- primitives ----

void BoxCollider::SetCentre(const glm::vec3& centre) {
    centre_ = centre;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

Detail::ColliderShape BoxCollider::BuildShape(const glm::vec3& scale) const {
    // Bullet wants half extents, and abs keeps them positive under mirroring: size (2, 1, 1) with
    // scale (-1, 3, 1) gives (1, 1.5, 0.5).
    glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
    // The box keeps its faces where they are and rounds its edges by a margin that shrinks for thin boxes.
    return {std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)), nullptr};
}

void SphereCollider::SetCentre(const glm::vec3& centre) {
    centre_ = centre;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

Detail::ColliderShape SphereCollider::BuildShape(const glm::vec3& scale) const {
    glm::vec3 s = glm::abs(scale);
    // A sphere cannot become an ellipsoid, so the largest axis decides: radius 0.5 under scale (1,
    // -3, 2) gives 1.5.
    float largest = std::max(s.x, std::max(s.y, s.z));
    return {std::make_unique<btSphereShape>(std::abs(radius_) * largest), nullptr};
}

void CapsuleCollider::SetCentre(const glm::vec3& centre) {
    centre_ = centre;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetAxis(CapsuleAxis axis) {
    axis_ = axis;
    ShapeChanged();
}

Detail::ColliderShape CapsuleCollider::BuildShape(const glm::vec3& scale) const {
    glm::vec3 s = glm::abs(scale);
    // Relies on the enum's order X, Y, Z matching the vector indices 0, 1, 2. For Y, radius 0.5,
    // height 2 and scale (1, 2, 3), across is 3, radius 1.5 and straight 4 - 3 = 1.
    int along = static_cast<int>(axis_);
    float across = std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
    float radius = std::abs(radius_) * across;
    // The collision library measures the straight part only, between the centres of the caps.
    float straight = std::max(0.0f, std::abs(height_) * s[along] - 2.0f * radius);
    std::unique_ptr<btCollisionShape> shape;
    switch (axis_) {
        case CapsuleAxis::X:
            shape = std::make_unique<btCapsuleShapeX>(radius, straight);
            break;
        case CapsuleAxis::Y:
            shape = std::make_unique<btCapsuleShape>(radius, straight);
            break;
        case CapsuleAxis::Z:
            shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
            break;
    }
    return {std::move(shape), nullptr};
}

}  // namespace Engine
