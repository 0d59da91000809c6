// The ray pass of the collision scene.

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/CollisionScene.h"

namespace Engine::Detail {
namespace {

// The ray pass: keeps the nearest hit, or the nearest hit of each collider.
class RayCollector final : public btCollisionWorld::RayResultCallback {
  public:
    RayCollector(const QueryFilter& filter, bool nearestOnly, std::uint64_t stamp, std::vector<RayCandidate>& out)
        : filter_(filter), nearestOnly_(nearestOnly), stamp_(stamp), out_(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return body && filter_.Accepts(*body->collider);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        ColliderBody* body = BodyOf(result.m_collisionObject);
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RayCandidate hit{body, result.m_hitFraction, normal};
        m_collisionObject = result.m_collisionObject;
        if (nearestOnly_) {
            if (out_.empty()) {
                out_.push_back(hit);
            } else if (IsBefore(hit, out_[0])) {
                out_[0] = hit;
            }
            // Hits at exactly the same distance must still arrive, so that creation order can settle the tie.
            m_closestHitFraction = std::nextafter(out_[0].fraction, btScalar(2));
        } else if (body->queryStamp == stamp_) {
            RayCandidate& earlier = out_[body->resultIndex];
            if (hit.fraction < earlier.fraction) earlier = hit;  // a mesh reports each triangle it crosses
        } else {
            body->queryStamp = stamp_;
            body->resultIndex = out_.size();
            out_.push_back(hit);
        }
        return m_closestHitFraction;
    }

  private:
    static bool IsBefore(const RayCandidate& a, const RayCandidate& b) {
        return a.fraction < b.fraction || (a.fraction == b.fraction && a.body->order < b.body->order);
    }

    const QueryFilter& filter_;
    bool nearestOnly_;
    std::uint64_t stamp_;
    std::vector<RayCandidate>& out_;
};

// The cast reports round shapes' normals to about a degree; for those the exact one follows from the hit point.
btVector3 SurfaceNormal(const ColliderBody& body, const btVector3& point, const btVector3& reported) {
    const btTransform& t = body.object.getWorldTransform();
    switch (body.shape.shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return point - t.getOrigin();
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(*body.shape.shape);
            btVector3 axis = t.getBasis().getColumn(capsule.getUpAxis());
            btScalar along =
                btClamped((point - t.getOrigin()).dot(axis), -capsule.getHalfHeight(), capsule.getHalfHeight());
            return point - (t.getOrigin() + axis * along);
        }
        default:
            return reported;
    }
}

}  // namespace

std::vector<RaycastHit> CollisionScene::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                const QueryFilter& filter, bool nearestOnly) {
    Sync();
    std::vector<RaycastHit> hits;
    float length = glm::length(direction);
    if (!(maxDistance > 0) || !(length > 0) || !std::isfinite(length) || world_.getNumCollisionObjects() == 0)
        return hits;
    glm::vec3 dir = direction / length;

    // Clip the ray to the bounds of the tree: an endless ray becomes a finite one, and the hit distances keep the
    // precision of the world's size instead of that of the ray's length.
    btVector3 lo, hi;
    broadphase_.getBroadphaseAabb(lo, hi);
    float enter = 0.0f;
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis];
        float d = dir[axis];
        float min = lo[axis] - 1.0f;
        float max = hi[axis] + 1.0f;
        if (std::abs(d) < 1e-12f) {
            if (o < min || o > max) return hits;
            continue;
        }
        float a = (min - o) / d;
        float b = (max - o) / d;
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        exit = std::min(exit, b);
    }
    if (!(enter < exit)) return hits;

    rayScratch_.clear();
    RayCollector collector(filter, nearestOnly, ++queryStamp_, rayScratch_);
    world_.rayTest(ToBt(origin + dir * enter), ToBt(origin + dir * exit), collector);

    hits.reserve(rayScratch_.size());
    for (const RayCandidate& c : rayScratch_) {
        RaycastHit hit;
        hit.collider = c.body->collider;
        hit.object = &hit.collider->Owner();
        hit.distance = enter + c.fraction * (exit - enter);
        hit.point = origin + dir * hit.distance;
        glm::vec3 normal = ToGlm(SurfaceNormal(*c.body, ToBt(hit.point), c.normal));
        float n = glm::length(normal);
        normal = n > 0 ? normal / n : -dir;
        // A mesh is hit from either side; the normal faces whoever looked.
        hit.normal = glm::dot(normal, dir) > 0 ? -normal : normal;
        hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->CreationOrder() < b.collider->CreationOrder();
    });
    return hits;
}

}  // namespace Engine::Detail
