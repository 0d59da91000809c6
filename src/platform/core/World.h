#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace Engine {

// A loaded scene: its root objects in creation order.
class Scene {
  public:
    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
    bool IsPersistent() const { return persistent_; }

  private:
    friend class World;
    friend class Object;
    std::string name_;
    bool persistent_ = false;
    std::vector<std::unique_ptr<Object>> roots_;
};

// The steps of a frame at which systems (physics, tweens, input, sound) run, in this order:
// BeforeUpdate (after the starts), AfterUpdate (after Update and the routines), AfterLateUpdate, EndOfFrame (after
// the destructions of the frame, before memory is freed and a requested scene loads).
enum class FramePhase { BeforeUpdate, AfterUpdate, AfterLateUpdate, EndOfFrame };

// Holds the scenes and runs their frames. One per process.
class World {
  public:
    using SceneBuilder = std::function<void(Scene&)>;

    static World& Get();

    // Scenes are registered by name and built by code; templates put content into them.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // The registered scenes' names, in name order.
    std::vector<std::string> SceneNames() const;
    // Takes effect at the end of the frame, after the caller has returned. The last request of a frame wins.
    void LoadScene(std::string name);
    // Loads at once; for the first scene and for tests, never from inside a frame.
    void LoadSceneNow(const std::string& name);
    const std::string& PendingSceneLoad() const { return pendingScene_; }
    bool IsLoadingScene() const { return loading_ != nullptr; }
    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    // Raised after a loaded scene's objects have all woken.
    Signal<Scene&> SceneLoaded;

    // While a batch is open, components neither wake nor enable; closing the outermost batch wakes all of them in
    // creation order. Scene loads and template instantiation run inside one.
    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // One frame of game logic; rendering is separate.
    void Frame(double deltaSeconds);
    int AddSystem(FramePhase phase, std::function<void()> step);
    void RemoveSystem(int token);

    // Lookups run over the active scene and then the persistent one, depth first in sibling order.
    // Without includeInactive they skip inactive subtrees.
    Object* Find(std::string_view nameOrPath) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::vector<Object*> AllObjects(bool includeInactive = false) const;

    // Destroys every scene and persistent object, cancels pending loads and forgets registered scenes (tests).
    void Reset();
    // Whether the lists of components that the frames update are those that a fresh walk of the tree would give,
    // less the components switched off since (tests).
    bool ListsFollowTree() const;

    // ---- used by Object and Component ----
    void OnComponentAdded(Component& c);
    void OnActivated(Object& o);
    void OnDeactivated(Object& o);
    void SetComponentEnabled(Component& c, bool enabled);
    void QueueDestroy(Object& o, double delay);
    void QueueDestroy(Component& c, double delay);
    void DestroyNow(Object& o);
    void DestroyNow(Component& c);
    void Bury(std::unique_ptr<Object> o) { graveyard_.push_back(std::move(o)); }
    void Bury(std::unique_ptr<Component> c) { componentGraveyard_.push_back(std::move(c)); }
    Scene& SceneForNewRoots() { return loading_ ? *loading_ : *active_; }
    std::uint64_t NextOrder() { return ++order_; }
    // Something that a frame's list of components depends on changed: a component started, was switched on or
    // destroyed, an object was switched on or off, destroyed or moved in the tree, or a scene was loaded.
    void MarkLayoutChanged() { ++layoutVersion_; }

    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);

  private:
    World();
    void RunStarts();
    void RunRoutines();
    void RunTimedDestroys();
    void FlushDestroys();
    void ApplySceneLoad();
    void Wake(Component& c);
    void RunSystems(FramePhase phase);
    // The started, enabled components of the active objects, in tree order, into the lists of those that update and
    // those that late-update.
    void CollectComponents(std::vector<Component*>& updating, std::vector<Component*>& lateUpdating) const;
    void CollectComponents();
    // The lists are as the tree is, and no frame is walking them: a change can be made to them in place rather than
    // by walking the tree again.
    bool ListsCurrent() const { return collectedVersion_ == layoutVersion_ && !walking_; }
    // A started, enabled component on an active object joins the lists in its place; a run of them lying together
    // in tree order (the components of an activated subtree) joins in one go.
    void List(std::span<Component* const> run);
    // The components on these objects (sorted) leave the lists.
    void Unlist(const std::vector<Object*>& sortedOwners);
    // Whether `a` comes before `b` in a walk of the tree.
    bool TreeBefore(const Component& a, const Component& b) const;
    void DestroyScene(Scene& scene);

    struct RoutineEntry {
        RoutineId id;
        Handle<Component> owner;
        const Component* ownerAddress = nullptr;  // compared before `owner` is read
        Detail::RoutineHandle handle;
        bool stopped = false;
        // Its innermost wait as its last step left it, when that is for a frame and a time (Detail::ClockWait): a
        // frame before then passes it over without a look into the routine.
        bool onClock = false;
        std::int64_t dueFrame = 0;
        double dueTime = 0;
    };
    struct TimedDestroy {
        double due;
        Handle<Object> object;
        Handle<Component> component;
    };
    struct System {
        int token;
        FramePhase phase;
        std::function<void()> step;
    };

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* loading_ = nullptr;
    std::string pendingScene_;
    int batchDepth_ = 0;
    std::vector<Handle<Component>> pendingWake_;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    std::vector<TimedDestroy> timed_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<RoutineEntry> routines_;
    std::uint64_t nextRoutine_ = 0;
    std::vector<System> systems_;
    int nextSystem_ = 0;
    std::uint64_t order_ = 0;
    std::uint64_t layoutVersion_ = 0;
    // The components that the frames update and late-update, as the tree was at collectedVersion_; walked again
    // only when the tree has changed since, so that a quiet frame walks no tree at all.
    std::vector<Component*> updating_;
    std::vector<Component*> lateUpdating_;
    std::uint64_t collectedVersion_ = ~std::uint64_t{0};
    bool walking_ = false;  // a frame is walking the lists
    bool inFrame_ = false;
    mutable std::vector<const Object*> chainA_, chainB_;  // TreeBefore's paths to the root, kept for their memory
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (Object* o : AllObjects(includeInactive))
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Object* o : AllObjects(includeInactive))
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
}

}  // namespace Engine
