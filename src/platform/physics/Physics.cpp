/*
 * Screens the points, sizes and rotations given to ray and overlap queries and hands valid ones to
 * the shared collision scene; rejected input gives an empty result, not an error, and the scene is
 * left alone.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/physics/CollisionScene.h"

namespace Engine {
namespace {

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           LayerMask mask, QueryTriggers triggers) {
    if (!IsFinite(origin)) return std::nullopt;
    // `true` asks for the nearest hit alone, so the front element is the answer.
    auto hits = Detail::CollisionScene::Get().Raycast(origin, direction, maxDistance, {mask, triggers}, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            LayerMask mask, QueryTriggers triggers) {
    if (!IsFinite(origin)) return {};
    return Detail::CollisionScene::Get().Raycast(origin, direction, maxDistance, {mask, triggers}, false);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
    // Written as `!(radius >= 0)` so that NaN is refused along with negatives; a radius of zero
    // passes.
    if (!IsFinite(centre) || !(radius >= 0) || !std::isfinite(radius)) return {};
    btSphereShape sphere(radius);
    return Detail::CollisionScene::Get().OverlapShape(sphere, centre, glm::quat(1, 0, 0, 0), {mask, triggers});
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, LayerMask mask, QueryTriggers triggers) {
    // One negative extent is enough to refuse the box, while zero extents pass.
    if (!IsFinite(centre) || !IsFinite(halfExtents) || glm::any(glm::lessThan(halfExtents, glm::vec3(0.0f)))) return {};
    float length = glm::length(rotation);
    // Refuses a zero or NaN length before the division below. A rotation of (2, 0, 0, 0) has
    // length 2 and is passed on as the identity.
    if (!(length > 0) || !std::isfinite(length)) return {};
    btBoxShape box(btVector3(halfExtents.x, halfExtents.y, halfExtents.z));
    return Detail::CollisionScene::Get().OverlapShape(box, centre, rotation / length, {mask, triggers});
}

}  // namespace Engine
