/*
 * Keeps the scene tree and its transforms. Ownership runs downwards: a parent's child list or a
 * scene's root list holds the unique_ptr, and back pointers to parent and scene are updated
 * whenever a node moves. Destruction, activation callbacks, component registration and routines
 * are handed to World. Local position, rotation and scale are the source of truth; the world
 * matrix is a cache, marked dirty down the tree by setters and rebuilt up the parent chain when
 * read. Setters and readers of local values settle a deferred transform first.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/World.h"

namespace Engine {
namespace {
// Grows by one for each node visited by MarkTransformDirty, even one already dirty. Moving a clean
// root with two clean leaves adds 3; moving it again before anything is read adds 1.
std::uint64_t gTransformChanges = 0;
}

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    std::unique_ptr<Object> object(new Object(std::move(name)));
    // Moving the unique_ptr into a list does not move the object, so this reference stays valid
    // after the push.
    Object& ref = *object;
    if (parent) {
        ref.parent_ = parent;
        ref.scene_ = parent->scene_;
        ref.layer_ = parent->layer_;
        parent->children_.push_back(std::move(object));
    } else {
        Scene& scene = World::Get().SceneForNewRoots();
        ref.scene_ = &scene;
        scene.roots_.push_back(std::move(object));
    }
    return ref;
}

void Object::Destroy(Object& object) {
    World::Get().QueueDestroy(object, 0);
}
void Object::Destroy(Object& object, double delaySeconds) {
    World::Get().QueueDestroy(object, delaySeconds);
}
void Object::DestroyImmediate(Object& object) {
    World::Get().DestroyNow(object);
}
void Object::Destroy(Component& component) {
    World::Get().QueueDestroy(component, 0);
}
void Object::Destroy(Component& component, double delaySeconds) {
    World::Get().QueueDestroy(component, delaySeconds);
}
void Object::DestroyImmediate(Component& component) {
    World::Get().DestroyNow(component);
}

void Object::DontDestroyOnLoad(Object& object) {
    Object& root = object.Root();
    Scene& target = World::Get().PersistentScene();
    Scene* from = root.scene_;
    // Past this check the two root lists are different vectors, so the push_back below cannot
    // invalidate the iterator.
    if (from == &target || !from) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& p) { return p.get() == &root; });
    if (it == from->roots_.end()) return;
    target.roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    World::Get().MarkLayoutChanged();
    std::vector<Object*> subtree;
    root.CollectSubtree(subtree, true);
    for (Object* o : subtree) o->scene_ = &target;
}

void Object::SetLayerRecursively(int layer) {
    std::vector<Object*> subtree;
    CollectSubtree(subtree, true);
    for (Object* o : subtree) o->layer_ = layer;
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return IsAlive();
}

void Object::SetActive(bool active) {
    // Only a change of effective state is reported. Switching a child on under an inactive parent
    // stores the flag, but was and now are both false, so no callback runs.
    if (active == activeSelf_ || !IsAlive()) return;
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    bool now = ActiveInHierarchy();
    if (!was && now) World::Get().OnActivated(*this);
    if (was && !now) World::Get().OnDeactivated(*this);
}

Object& Object::Root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

// Unlike Find, this also returns children already marked destroyed that are still in the list.
Object* Object::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    // Refusing the object itself and its descendants keeps the tree free of cycles, which would
    // make the loops over parent_ endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // The world pose must be read while the old parent is still linked; afterwards the same calls
    // would answer relative to the new one.
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();
    bool wasActive = ActiveInHierarchy();

    std::unique_ptr<Object> self;
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    if (it == siblings.end()) return;
    // Ownership is taken out before the erase, which would otherwise delete this object.
    self = std::move(*it);
    siblings.erase(it);
    World::Get().MarkLayoutChanged();

    parent_ = parent;
    // An object unparented stays in the scene it was in.
    Scene* scene = parent ? parent->scene_ : scene_;
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        scene->roots_.push_back(std::move(self));
    std::vector<Object*> subtree;
    CollectSubtree(subtree, true);
    for (Object* o : subtree) o->scene_ = scene;

    if (keepWorldPosition) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // Undoes the parent's scale per axis: a world scale of 6 under a parent scaled 2 gives a
        // local 3. The floor avoids dividing by zero under a flattened parent.
        SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
    } else {
        MarkTransformDirty();
    }
    bool now = ActiveInHierarchy();
    if (!wasActive && now) World::Get().OnActivated(*this);
    if (wasActive && !now) World::Get().OnDeactivated(*this);
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    int current = SiblingIndex();
    if (current < 0) return;
    auto self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    World::Get().MarkLayoutChanged();
    // The index counts positions after removal: in A, B, C, moving A to 1 leaves B, C and gives B,
    // A, C. Clamping turns negatives into 0 and lets SetAsLastSibling pass a huge number.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// For "a/b" the first pass takes "a" and leaves "b". An empty path returns this object. The first
// live match at each level is final: if it lacks the next name, a later sibling of the same name
// is not tried.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Object* next = nullptr;
        for (const auto& child : current->children_)
            if (child->IsAlive() && child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Object*>(current);
}

Object* Object::FindDeep(std::string_view name, bool includeInactive) const {
    for (const auto& child : children_) {
        if (!child->IsAlive() || (!includeInactive && !child->activeSelf_)) continue;
        // A child is tested before its subtree, and that subtree before the next sibling, so a
        // deeper match under an earlier child wins over a direct child further on.
        if (child->name_ == name) return child.get();
        if (Object* found = child->FindDeep(name, includeInactive)) return found;
    }
    return nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void Object::AttachComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner_ = this;
    // Owner and order are set before World hears of the component, so they can be used from that
    // call on.
    ref.order_ = World::Get().NextOrder();
    components_.push_back(std::move(component));
    World::Get().OnComponentAdded(ref);
}

void Object::CollectSubtree(std::vector<Object*>& out, bool includeInactive) {
    out.push_back(this);
    for (auto& child : children_)
        if (child->IsAlive() && (includeInactive || child->activeSelf_)) child->CollectSubtree(out, includeInactive);
}

// ---- transform ----

std::uint64_t Object::TransformChanges() {
    return gTransformChanges;
}

void Object::DeferTransform(DeferredTransform& by) {
    deferred_ = &by;
    // Marks descendants too: a clean one would return its cached matrix and never climb to this
    // node, where the deferred transform gets settled.
    MarkTransformDirty();
}

void Object::MarkTransformDirty() {
    ++gTransformChanges;
    // A node's world matrix is worked out only after its parent's, so a clean node has a clean parent: below a
    // dirty node everything is dirty already. An animated part whose matrix nobody read since its last pose thus
    // costs nothing more to move again.
    if (worldDirty_) return;
    worldDirty_ = true;
    // The same holds for the watcher: a dirty node has been told of already, or not read since it was watched.
    if (watcher_) watcher_->TransformOutOfDate(*this);
    for (auto& child : children_) child->MarkTransformDirty();
}

void Object::SetLocalPosition(const glm::vec3& p) {
    // A pending deferred transform is applied first; left pending, it would run at the next read
    // and could overwrite the value set here.
    Settle();
    localPosition_ = p;
    MarkTransformDirty();
}
void Object::SetLocalRotation(const glm::quat& r) {
    Settle();
    localRotation_ = glm::normalize(r);
    MarkTransformDirty();
}
void Object::SetLocalScale(const glm::vec3& s) {
    Settle();
    localScale_ = s;
    MarkTransformDirty();
}

glm::vec3 Object::LocalEulerAngles() const {
    return glm::degrees(glm::eulerAngles(LocalRotation()));
}
void Object::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

// The reference is to the cache itself, so its contents change when the matrix is next rebuilt.
const glm::mat4& Object::WorldMatrix() const {
    Settle();
    if (worldDirty_) {
        // Scale applies first, then rotation, then translation. With scale 2, 90 degrees about y
        // and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then (5,
        // 0, -2).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::toMat4(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->WorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

glm::vec3 Object::Position() const {
    return glm::vec3(WorldMatrix()[3]);
}

void Object::SetPosition(const glm::vec3& p) {
    if (parent_)
        SetLocalPosition(glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(p, 1.0f)));
    else
        SetLocalPosition(p);
}

glm::quat Object::Rotation() const {
    // Built from the local rotations rather than taken from the matrix, so scale does not distort
    // it.
    return parent_ ? parent_->Rotation() * LocalRotation() : LocalRotation();
}

void Object::SetRotation(const glm::quat& r) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * r : r);
}

glm::vec3 Object::EulerAngles() const {
    return glm::degrees(glm::eulerAngles(Rotation()));
}
void Object::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Object::LossyScale() const {
    return parent_ ? parent_->LossyScale() * LocalScale() : LocalScale();
}

glm::vec3 Object::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Object::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Object::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

void Object::Translate(const glm::vec3& delta, bool world) {
    // A local delta is turned but not scaled: (0, 0, 1) moves one world unit along Forward,
    // whatever the object's scale.
    glm::vec3 d = world ? delta : Rotation() * delta;
    SetPosition(Position() + d);
}

void Object::Rotate(const glm::vec3& eulerDegrees, bool world) {
    glm::quat q(glm::radians(eulerDegrees));
    if (world)
        SetRotation(q * Rotation());
    else
        SetLocalRotation(LocalRotation() * q);
}

void Object::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the point: 90 degrees about y around the origin takes (1, 0, 0) to
    // (0, 0, -1). The same turn is then applied to the rotation, so the object keeps its side
    // towards the point.
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Object::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - Position();
    // Compares squared length, so a target nearer than 1e-6 leaves the rotation alone instead of
    // normalizing a zero vector.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

glm::vec3 Object::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Object::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}
glm::vec3 Object::TransformDirection(const glm::vec3& local) const {
    return Rotation() * local;
}

// ---- component ----

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    World::Get().SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && enabled_ && owner_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    return World::Get().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
    World::Get().StopRoutine(id);
}
void Component::StopAllRoutines() {
    World::Get().StopRoutines(*this);
}

}  // namespace Engine
