#include "platform/physics/CollisionScene.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace Engine::Detail {
namespace {

btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

ColliderBody* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<ColliderBody*>(object->getUserPointer()) : nullptr;
}

// The ray pass: keeps the nearest hit, or the nearest hit of each collider.
class RayCollector final : public btCollisionWorld::RayResultCallback {
  public:
    RayCollector(const QueryFilter& filter, bool nearestOnly, std::uint64_t stamp, std::vector<RayCandidate>& out)
        : filter_(filter), nearestOnly_(nearestOnly), stamp_(stamp), out_(out) {
        m_flags = btTriangleRaycastCallback::kF_UseSubSimplexConvexCastRaytest;
    }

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

// The overlap pass: each collider that truly intersects the probe, once.
class ContactCollector final : public btCollisionWorld::ContactResultCallback {
  public:
    ContactCollector(const btCollisionObject& probe, const QueryFilter& filter, const Object* skipOwner,
                     std::uint64_t stamp, std::vector<ColliderBody*>& out)
        : probe_(probe), filter_(filter), skipOwner_(skipOwner), stamp_(stamp), out_(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return body && body->queryStamp != stamp_ && &body->collider->Owner() != skipOwner_ &&
               filter_.Accepts(*body->collider);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Only touching or deeper counts, whatever separation a pair test may report.
        if (point.getDistance() > 0) return 0;
        const btCollisionObject* other =
            a->getCollisionObject() == &probe_ ? b->getCollisionObject() : a->getCollisionObject();
        ColliderBody* body = BodyOf(other);
        if (body && body->queryStamp != stamp_) {
            body->queryStamp = stamp_;
            out_.push_back(body);
        }
        return 0;
    }

  private:
    const btCollisionObject& probe_;
    const QueryFilter& filter_;
    const Object* skipOwner_;
    std::uint64_t stamp_;
    std::vector<ColliderBody*>& out_;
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

bool ByOrder(const ColliderBody* a, const ColliderBody* b) {
    return a->order < b->order;
}

}  // namespace

bool QueryFilter::Accepts(const Collider& c) const {
    return (triggers == QueryTriggers::Include || !c.IsTrigger()) && mask.Contains(c.Owner().Layer());
}

CollisionScene& CollisionScene::Get() {
    static CollisionScene* scene = new CollisionScene();
    return *scene;
}

CollisionScene::CollisionScene()
    : dispatcher_(&configuration_), broadphase_(&pairs_), world_(&dispatcher_, &broadphase_, &configuration_) {
    // No pairs are kept, so the tree need not look for them when a leaf moves.
    broadphase_.m_deferedcollide = true;
    World::Get().AddSystem(FramePhase::AfterUpdate, [this] {
        Sync();
        triggers_.Step(*this);
    });
}

// ---- membership ----

void CollisionScene::Add(Collider& collider) {
    if (collider.body_) return;
    auto body = std::make_unique<ColliderBody>();
    body->collider = &collider;
    body->order = collider.CreationOrder();
    body->index = bodies_.size();
    body->object.setUserPointer(body.get());
    body->object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    bodies_.push_back(body.get());
    collider.body_ = std::move(body);
    needsSync_ = true;
    ++changes_;
}

void CollisionScene::Remove(Collider& collider, bool notify) {
    std::unique_ptr<ColliderBody> body = std::move(collider.body_);
    if (!body) return;
    if (body->inWorld) world_.removeCollisionObject(&body->object);
    ColliderBody* last = bodies_.back();
    bodies_[body->index] = last;
    last->index = body->index;
    bodies_.pop_back();
    ++changes_;
    body.reset();
    // Last, as the calls may add, remove or move colliders.
    triggers_.Forget(collider, notify);
}

void CollisionScene::MarkShapeDirty(Collider& collider) {
    if (!collider.body_) return;
    collider.body_->shapeDirty = true;
    needsSync_ = true;
}

// ---- transforms ----

void CollisionScene::Sync() {
    std::uint64_t transforms = Object::TransformChanges();
    if (!needsSync_ && transforms == syncedTransforms_) return;
    syncedTransforms_ = transforms;
    needsSync_ = false;
    for (ColliderBody* body : bodies_) UpdateBody(*body);
}

void CollisionScene::UpdateBody(ColliderBody& body) {
    const Object& owner = body.collider->Owner();
    const glm::mat4& matrix = owner.WorldMatrix();
    if (!body.shapeDirty && matrix == body.matrix) return;

    glm::vec3 scale = owner.LossyScale();
    glm::quat rotation = owner.Rotation();
    glm::vec3 centre = owner.Position() + rotation * (scale * body.collider->LocalCentre());
    body.object.setWorldTransform(btTransform(ToBt(rotation), ToBt(centre)));

    if (body.shapeDirty || scale != body.scale) {
        ColliderShape shape = body.collider->BuildShape(scale);
        if (body.inWorld) world_.removeCollisionObject(&body.object);
        body.inWorld = false;
        body.shape = std::move(shape);
        body.object.setCollisionShape(body.shape.shape.get());
        if (body.shape.shape) {
            world_.addCollisionObject(&body.object);
            body.inWorld = true;
        }
        body.scale = scale;
        body.shapeDirty = false;
    } else if (body.inWorld) {
        world_.updateSingleAabb(&body.object);
    }
    body.matrix = matrix;
    ++changes_;
}

// ---- queries ----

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

void CollisionScene::Overlap(const btCollisionObject& probe, const QueryFilter& filter, std::vector<ColliderBody*>& out,
                             const Object* skipOwner) {
    out.clear();
    ContactCollector collector(probe, filter, skipOwner, ++queryStamp_, out);
    world_.contactTest(const_cast<btCollisionObject*>(&probe), collector);
    std::sort(out.begin(), out.end(), ByOrder);
}

std::vector<Collider*> CollisionScene::OverlapShape(btCollisionShape& shape, const glm::vec3& centre,
                                                    const glm::quat& rotation, const QueryFilter& filter) {
    Sync();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(ToBt(rotation), ToBt(centre)));
    Overlap(probe, filter, scratch_);
    std::vector<Collider*> out;
    out.reserve(scratch_.size());
    for (ColliderBody* body : scratch_) out.push_back(body->collider);
    return out;
}

}  // namespace Engine::Detail
