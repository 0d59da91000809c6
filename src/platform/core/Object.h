#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {

class Scene;

// Decides an object's local transform ahead of setting it: an animator, whose pose nothing may look at before the
// next frame's. An object handed to one asks it to set the transform before the transform is read or changed.
class DeferredTransform {
  public:
    virtual void ApplyDeferred() = 0;

  protected:
    ~DeferredTransform() = default;
};

// Mirrors objects' world matrices outside the tree (the collision world does). A watched object tells it once when
// its world matrix goes out of date after being worked out, so that the watcher need not compare every object it
// mirrors each time anything moves: what it has not heard of is where it was when last read.
class TransformWatcher {
  public:
    virtual void TransformOutOfDate(Object& object) = 0;

  protected:
    ~TransformWatcher() = default;
};

// A node of the scene tree: named, tagged, on a layer, active or not, with a transform and components in the order
// they were added. Objects are made with Create or from templates, and owned by their parent or their scene.
class Object final : public Tracked {
  public:
    ~Object() override;

    // A new object under `parent`, or at the root of the scene being built or the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    // Destroyed at the end of this frame: lookups still see it until then.
    static void Destroy(Object& object);
    static void Destroy(Object& object, double delaySeconds);
    // Destroyed now: handles read as absent and lookups skip it at once. Memory lasts until the end of the frame.
    static void DestroyImmediate(Object& object);
    static void Destroy(Component& component);
    static void Destroy(Component& component, double delaySeconds);
    static void DestroyImmediate(Component& component);

    // Moves a root object (or the root above it) to the scene that survives scene loads.
    static void DontDestroyOnLoad(Object& object);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return !IsAlive(); }
    // Destroy was called: the object goes at the end of the frame and still shows in lookups until then.
    bool IsDestroyQueued() const { return destroyQueued_; }

    Scene* GetScene() const { return scene_; }

    // Hierarchy.
    Object* Parent() const { return parent_; }
    Object& Root();
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    Object* Child(std::size_t index) const;
    void SetParent(Object* parent, bool keepWorldPosition = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A direct child by name, or a path of names separated by '/', inactive ones included.
    Object* Find(std::string_view path) const;
    // The first object of this subtree (itself excluded) with that name, depth first.
    Object* FindDeep(std::string_view name, bool includeInactive = true) const;
    bool IsChildOf(const Object& ancestor) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Transform. Positions and rotations without "Local" are in world space.
    const glm::vec3& LocalPosition() const {
        Settle();
        return localPosition_;
    }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& LocalRotation() const {
        Settle();
        return localRotation_;
    }
    void SetLocalRotation(const glm::quat& r);
    const glm::vec3& LocalScale() const {
        Settle();
        return localScale_;
    }
    void SetLocalScale(const glm::vec3& s);
    void SetLocalScale(float s) { SetLocalScale(glm::vec3(s)); }
    glm::vec3 LocalEulerAngles() const;  // degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& r);
    glm::vec3 EulerAngles() const;  // degrees
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;  // +z
    glm::vec3 Right() const;    // +x
    glm::vec3 Up() const;       // +y
    void Translate(const glm::vec3& delta, bool world = false);
    void Rotate(const glm::vec3& eulerDegrees, bool world = false);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

    const glm::mat4& WorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    // Counts every transform change in the process; systems that mirror transforms resync when it moved.
    static std::uint64_t TransformChanges();

    // The local transform has changed and `by` will set it when it is next read or changed (or when `by` gives up
    // the object with Undefer); it counts as changed from now on. One at a time: a later one replaces it.
    void DeferTransform(DeferredTransform& by);
    void Undefer(const DeferredTransform& by) {
        if (deferred_ == &by) deferred_ = nullptr;
    }
    // One watcher at a time; it stays until replaced.
    TransformWatcher* Watcher() const { return watcher_; }
    void SetTransformWatcher(TransformWatcher* watcher) { watcher_ = watcher; }

  private:
    friend class World;
    friend class Scene;
    friend class Component;

    explicit Object(std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    void MarkTransformDirty();
    // Has a deferred transform set before the transform is used.
    void Settle() const {
        if (deferred_) [[unlikely]] {
            DeferredTransform* by = deferred_;
            deferred_ = nullptr;
            by->ApplyDeferred();
        }
    }
    void CollectSubtree(std::vector<Object*>& out, bool includeInactive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    bool dying_ = false;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    mutable DeferredTransform* deferred_ = nullptr;
    TransformWatcher* watcher_ = nullptr;
};

// ---- templates ----

namespace Detail {

// dynamic_cast's answers for component lookups, remembered for each pair of a component's concrete class and the
// class looked for: every component of a class holds its T at the same place (or has none), so a lookup seen before
// reads one slot instead of searching the class's bases by name. Each thread has its own slots; a pair that lands in
// a taken slot replaces what was there.
struct CastSeen {
    const std::type_info* from;
    const std::type_info* to;
    std::ptrdiff_t offset;  // of the T from the component, or kNoCast
};
inline constexpr std::ptrdiff_t kNoCast = std::numeric_limits<std::ptrdiff_t>::min();
inline CastSeen& CastSlot(const std::type_info* from, const std::type_info* to) {
    constexpr std::size_t kSlots = 1024;
    static thread_local CastSeen slots[kSlots];
    std::uint64_t key =
        reinterpret_cast<std::uintptr_t>(from) * 0x9E3779B97F4A7C15ull ^ reinterpret_cast<std::uintptr_t>(to);
    return slots[(key * 0xD6E8FEB86659FD93ull) >> 54];
}

template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return c;
    } else {
        const std::type_info* from = &typeid(*c);
        const std::type_info* to = &typeid(T);
        CastSeen& seen = CastSlot(from, to);
        if (seen.from == from && seen.to == to)
            return seen.offset == kNoCast ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + seen.offset);
        T* t = dynamic_cast<T*>(c);
        seen = {from, to,
                t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(static_cast<const Component*>(c))
                  : kNoCast};
        return t;
    }
}

}  // namespace Detail

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = Detail::ComponentAs<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = Detail::ComponentAs<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (!child->IsAlive() || (!includeInactive && !child->activeSelf_)) continue;
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    std::vector<const Object*> stack{this};
    // Depth first, children in sibling order.
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        auto mine = o->GetComponents<T>();
        out.insert(out.end(), mine.begin(), mine.end());
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            if ((*it)->IsAlive() && (includeInactive || (*it)->activeSelf_)) stack.push_back(it->get());
    }
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace Engine
