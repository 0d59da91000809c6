#pragma once

// Inside the physics folder only: the one place that holds the collision library's world.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TriggerTracker.h"

namespace Engine::Detail {

// A collider's shape as built for one scale; `keepAlive` holds data the shape points into (a shared mesh tree).
struct ColliderShape {
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<const void> keepAlive;
};

// What the collision world knows of one collider that takes part. The first body of an object watches its transform
// for all of the object's bodies.
struct ColliderBody final : TransformWatcher {
    void TransformOutOfDate(Object& object) override;

    Collider* collider = nullptr;
    std::uint64_t order = 0;  // the collider's creation order: results sort by it
    std::size_t index = 0;    // place in CollisionScene::bodies_
    btCollisionObject object;
    ColliderShape shape;
    glm::mat4 matrix{0.0f};  // the object's world matrix at the last sync
    glm::vec3 scale{0.0f};   // the lossy scale the shape was built for
    bool shapeDirty = true;
    bool inWorld = false;          // a collider without triangles has no shape and stays out
    std::uint64_t queryStamp = 0;  // last query that reported it, so each collider shows once
    std::size_t resultIndex = 0;   // its place in that query's results
    // In CollisionScene::queued_, to be looked at by the next sync.
    bool queued = false;
    // The object's next body, told of its moves along with this one.
    ColliderBody* nextOnOwner = nullptr;
};

inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline ColliderBody* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<ColliderBody*>(object->getUserPointer()) : nullptr;
}

// A hit as the ray pass reports it, before it becomes a RaycastHit.
struct RayCandidate {
    ColliderBody* body;
    float fraction;  // along the clipped ray
    btVector3 normal;
};

// Which colliders a query looks at.
struct QueryFilter {
    LayerMask mask = LayerMask::All();
    QueryTriggers triggers = QueryTriggers::Include;

    bool Accepts(const Collider& c) const;
};

// The collision world: colliders without dynamics, a dynamic bounding-volume tree as broadphase and no pair cache,
// since pairs are only wanted for triggers and those are found by asking each trigger. Transforms are copied in
// lazily, just before a query or the trigger pass, and only for the colliders whose objects moved or that joined or
// changed since: the scene watches their objects' transforms.
class CollisionScene {
  public:
    // Made on first use and never destroyed, so colliders freed at exit still find it.
    static CollisionScene& Get();

    void Add(Collider& collider);
    // `notify`: end the collider's trigger pairs with exit calls (false when it goes at exit).
    void Remove(Collider& collider, bool notify);
    void MarkShapeDirty(Collider& collider);

    // Brings the world up to date with the scene objects.
    void Sync();
    // Grows each time a collider took part, left, moved or changed shape.
    std::uint64_t Changes() const { return changes_; }

    std::vector<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    const QueryFilter& filter, bool nearestOnly);
    // Bodies overlapping `probe` (itself and colliders of `skipOwner` left out), in creation order.
    void Overlap(const btCollisionObject& probe, const QueryFilter& filter, std::vector<ColliderBody*>& out,
                 const Object* skipOwner = nullptr);
    std::vector<Collider*> OverlapShape(btCollisionShape& shape, const glm::vec3& centre, const glm::quat& rotation,
                                        const QueryFilter& filter);

    const std::vector<ColliderBody*>& Bodies() const { return bodies_; }

    void Queue(ColliderBody& body);

  private:
    CollisionScene();
    void UpdateBody(ColliderBody& body);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btNullPairCache pairs_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    std::vector<ColliderBody*> bodies_;
    // The bodies the next sync looks at, and those the sync in progress goes through.
    std::vector<ColliderBody*> queued_;
    std::vector<ColliderBody*> syncing_;
    std::uint64_t changes_ = 0;
    std::uint64_t queryStamp_ = 0;
    std::vector<ColliderBody*> scratch_;
    std::vector<RayCandidate> rayScratch_;
    TriggerTracker triggers_;
};

}  // namespace Engine::Detail
