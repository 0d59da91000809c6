/*
 * Keeps a Bullet collision world in step with the enabled colliders and answers overlap queries on
 * it. Moves and shape changes only queue a body; Sync later brings the queued ones up to date,
 * before a shape query and once per frame ahead of the trigger step. Bodies are owned by their
 * colliders, while the scene's lists hold raw pointers that Remove has to clear. Overlap itself
 * does not sync, so its callers must have done so.
 */
#include "platform/physics/CollisionScene.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace Engine::Detail {
namespace {

// The overlap pass: each collider that truly intersects the probe, once.
class ContactCollector final : public btCollisionWorld::ContactResultCallback {
  public:
    ContactCollector(const btCollisionObject& probe, const QueryFilter& filter, const Object* skipOwner,
                     std::uint64_t stamp, std::vector<ColliderBody*>& out)
        : probe_(probe), filter_(filter), skipOwner_(skipOwner), stamp_(stamp), out_(out) {}

    // Runs before the costly shape test. A body that already carries this query's stamp has been
    // found and needs no further test.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return body && body->queryStamp != stamp_ && &body->collider->Owner() != skipOwner_ &&
               filter_.Accepts(*body->collider);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Only touching or deeper counts, whatever separation a pair test may report.
        if (point.getDistance() > 0) return 0;
        // Bullet may pass the pair in either order, so the probe has to be recognised by address.
        const btCollisionObject* other =
            a->getCollisionObject() == &probe_ ? b->getCollisionObject() : a->getCollisionObject();
        ColliderBody* body = BodyOf(other);
        if (body && body->queryStamp != stamp_) {
            // One pair can report several contact points; the stamp lets the body into the result
            // only once.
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

// Sorting by creation order makes results independent of how the broadphase tree happens to be
// laid out.
bool ByOrder(const ColliderBody* a, const ColliderBody* b) {
    return a->order < b->order;
}

}  // namespace

bool QueryFilter::Accepts(const Collider& c) const {
    return (triggers == QueryTriggers::Include || !c.IsTrigger()) && mask.Contains(c.Owner().Layer());
}

CollisionScene& CollisionScene::Get() {
    // Deliberately not freed: a collider destroyed during exit still calls Get from its
    // destructor.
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
    // Bullet's callbacks hand over only the collision object; this pointer leads back to the body.
    body->object.setUserPointer(body.get());
    body->object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    bodies_.push_back(body.get());
    // Its object's matrix is read at the next sync, and from then on the object tells of its moves.
    Object& owner = collider.Owner();
    // An object has one watcher, so its colliders form a list with the watcher as head. New bodies
    // go in second place: with A→B present, adding C gives A→C→B.
    if (auto* first = dynamic_cast<ColliderBody*>(owner.Watcher())) {
        body->nextOnOwner = first->nextOnOwner;
        first->nextOnOwner = body.get();
    } else {
        owner.SetTransformWatcher(body.get());
    }
    Queue(*body);
    collider.body_ = std::move(body);
    ++changes_;
}

void CollisionScene::Remove(Collider& collider, bool notify) {
    // Taking the body out of the collider first makes a repeated Remove return at the next line.
    std::unique_ptr<ColliderBody> body = std::move(collider.body_);
    if (!body) return;
    if (body->inWorld) world_.removeCollisionObject(&body->object);
    Object& owner = collider.Owner();
    // If the head goes, the next body becomes the watcher, or none if it was the last; otherwise
    // its predecessor is relinked.
    if (owner.Watcher() == body.get()) {
        owner.SetTransformWatcher(body->nextOnOwner);
    } else {
        for (auto* b = dynamic_cast<ColliderBody*>(owner.Watcher()); b; b = b->nextOnOwner)
            if (b->nextOnOwner == body.get()) {
                b->nextOnOwner = body->nextOnOwner;
                break;
            }
    }
    if (body->queued) std::erase(queued_, body.get());
    // A sync in progress skips it.
    std::replace(syncing_.begin(), syncing_.end(), body.get(), static_cast<ColliderBody*>(nullptr));
    // Fills the gap with the last body instead of shifting the rest: removing A from [A, B, C]
    // leaves [C, B], with C's index now 0.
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
    Queue(*collider.body_);
}

// ---- transforms ----

void CollisionScene::Queue(ColliderBody& body) {
    // The flag keeps a body from being queued twice, however often its object moves between syncs.
    if (body.queued) return;
    body.queued = true;
    queued_.push_back(&body);
}

void ColliderBody::TransformOutOfDate(Object&) {
    // The object notifies only the head of the list, so the walk starts there and reaches all its
    // colliders.
    for (ColliderBody* body = this; body; body = body->nextOnOwner) CollisionScene::Get().Queue(*body);
}

void CollisionScene::Sync() {
    // In the order of the bodies' list, as when every body was looked at: the broadphase tree then grows the same.
    // Reading a matrix may pose an animated model and so move other colliders, which the next round takes.
    while (!queued_.empty()) {
        // After the swap queued_ is empty and collects what the updates below set off.
        std::swap(queued_, syncing_);
        std::sort(syncing_.begin(), syncing_.end(),
                  [](const ColliderBody* a, const ColliderBody* b) { return a->index < b->index; });
        // All flags are cleared before the first update, so that a body moved by an earlier one in
        // this round can be queued again.
        for (ColliderBody* body : syncing_) body->queued = false;
        for (ColliderBody* body : syncing_)
            if (body) UpdateBody(*body);
        syncing_.clear();
    }
}

void CollisionScene::UpdateBody(ColliderBody& body) {
    const Object& owner = body.collider->Owner();
    const glm::mat4& matrix = owner.WorldMatrix();
    // A move that ended where it began needs no work, unless the shape changed meanwhile.
    if (!body.shapeDirty && matrix == body.matrix) return;

    glm::vec3 scale = owner.LossyScale();
    glm::quat rotation = owner.Rotation();
    // The local centre is scaled, then rotated, then moved. Centre (1, 0, 0) at scale 2, turned 90
    // degrees about Y at position (5, 0, 0), lands at (5, 0, -2).
    glm::vec3 centre = owner.Position() + rotation * (scale * body.collider->LocalCentre());
    body.object.setWorldTransform(btTransform(ToBt(rotation), ToBt(centre)));

    // The scale is built into the shape, so a new scale needs a new shape, while a plain move only
    // updates the bounds.
    if (body.shapeDirty || scale != body.scale) {
        ColliderShape shape = body.collider->BuildShape(scale);
        // The object leaves the world while its old shape still exists; the assignment below frees
        // that shape.
        if (body.inWorld) world_.removeCollisionObject(&body.object);
        body.inWorld = false;
        body.shape = std::move(shape);
        body.object.setCollisionShape(body.shape.shape.get());
        // A collider may build no shape; its body then stays out of the world and queries do not
        // find it.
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

void CollisionScene::Overlap(const btCollisionObject& probe, const QueryFilter& filter, std::vector<ColliderBody*>& out,
                             const Object* skipOwner) {
    out.clear();
    // A fresh stamp invalidates the marks of all earlier queries without a pass to reset them.
    ContactCollector collector(probe, filter, skipOwner, ++queryStamp_, out);
    world_.contactTest(const_cast<btCollisionObject*>(&probe), collector);
    std::sort(out.begin(), out.end(), ByOrder);
}

std::vector<Collider*> CollisionScene::OverlapShape(btCollisionShape& shape, const glm::vec3& centre,
                                                    const glm::quat& rotation, const QueryFilter& filter) {
    Sync();
    // The probe lives on the stack and is not added to the world; it only borrows the caller's
    // shape for this call.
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
