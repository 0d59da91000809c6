#include "platform/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

template <class F>
void Guarded(const char* where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(where, e);
    } catch (...) {
        Log::UnknownException(where);
    }
}

// The first object of `o`'s active subtree that `match` takes, depth first in sibling order: the order of
// AllObjects, without gathering the whole tree for a lookup that may stop early.
template <class F>
Object* FirstActive(const Object& o, const F& match) {
    if (match(o)) return const_cast<Object*>(&o);
    for (const auto& child : o.Children())
        if (child->IsAlive() && child->ActiveSelf())
            if (Object* found = FirstActive(*child, match)) return found;
    return nullptr;
}

template <class F>
Object* FirstActive(std::initializer_list<const Scene*> scenes, const F& match) {
    for (const Scene* scene : scenes)
        for (const auto& root : scene->Roots())
            if (root->IsAlive() && root->ActiveSelf())
                if (Object* found = FirstActive(*root, match)) return found;
    return nullptr;
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

World::World() : active_(std::make_unique<Scene>()), persistent_(std::make_unique<Scene>()) {
    active_->name_ = "Untitled";
    persistent_->name_ = "DontDestroyOnLoad";
    persistent_->persistent_ = true;
}

// ---- scenes ----

void World::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

std::vector<std::string> World::SceneNames() const {
    std::vector<std::string> names;
    names.reserve(builders_.size());
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

void World::LoadScene(std::string name) {
    if (!HasScene(name)) {
        Log::Error("missing scene: {}", name);
        return;
    }
    pendingScene_ = std::move(name);
}

void World::LoadSceneNow(const std::string& name) {
    LoadScene(name);
    ApplySceneLoad();
    graveyard_.clear();
    componentGraveyard_.clear();
}

void World::ApplySceneLoad() {
    if (pendingScene_.empty()) return;
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    DestroyScene(*active_);
    MarkLayoutChanged();
    // The old scene's memory goes with the graveyard at the end of the frame.
    auto old = std::move(active_);
    active_ = std::make_unique<Scene>();
    active_->name_ = name;
    for (auto& root : old->roots_) graveyard_.push_back(std::move(root));
    {
        Batch batch;
        loading_ = active_.get();
        Guarded("scene build", [&] { builders_[name](*active_); });
        loading_ = nullptr;
    }
    SceneLoaded.Raise(*active_);
}

void World::DestroyScene(Scene& scene) {
    std::vector<Object*> roots;
    for (auto& r : scene.roots_) roots.push_back(r.get());
    for (Object* r : roots) DestroyNow(*r);
}

World::Batch::Batch() {
    ++World::Get().batchDepth_;
}

World::Batch::~Batch() {
    World& w = World::Get();
    if (--w.batchDepth_ > 0) return;
    while (!w.pendingWake_.empty()) {
        auto pending = std::move(w.pendingWake_);
        w.pendingWake_.clear();
        for (auto& h : pending)
            if (Component* c = h.Get()) w.Wake(*c);
    }
}

// ---- life cycle ----

void World::Wake(Component& c) {
    if (!c.IsAlive() || !c.owner_->ActiveInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Guarded("Awake", [&] { c.Awake(); });
    }
    if (c.IsAlive() && c.enabled_ && !c.enabledCalled_ && c.owner_->ActiveInHierarchy()) {
        c.enabledCalled_ = true;
        Guarded("OnEnable", [&] { c.OnEnable(); });
    }
    if (c.IsAlive() && !c.started_) pendingStart_.push_back(Handle<Component>(c));
}

void World::OnComponentAdded(Component& c) {
    if (batchDepth_ > 0)
        pendingWake_.push_back(Handle<Component>(c));
    else
        Wake(c);
}

void World::OnActivated(Object& o) {
    MarkLayoutChanged();
    std::vector<Object*> subtree;
    o.CollectSubtree(subtree, false);
    std::vector<Handle<Component>> components;
    for (Object* obj : subtree)
        for (auto& c : obj->components_) components.emplace_back(c.get());
    for (auto& h : components) {
        if (batchDepth_ > 0)
            pendingWake_.push_back(h);
        else if (Component* c = h.Get())
            Wake(*c);
    }
}

void World::OnDeactivated(Object& o) {
    MarkLayoutChanged();
    // The subtree that was active: o and the descendants whose own flags are on.
    std::vector<Object*> subtree{&o};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (auto& child : subtree[i]->children_)
            if (child->IsAlive() && child->activeSelf_) subtree.push_back(child.get());
    for (Object* obj : subtree) {
        std::vector<Handle<Component>> components;
        for (auto& c : obj->components_) components.emplace_back(c.get());
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c) continue;
            StopRoutines(*c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                Guarded("OnDisable", [&] { c->OnDisable(); });
            }
        }
    }
}

void World::SetComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled || !c.IsAlive()) return;
    c.enabled_ = enabled;
    if (enabled) {
        MarkLayoutChanged();
        if (batchDepth_ > 0)
            pendingWake_.push_back(Handle<Component>(c));
        else
            Wake(c);
    } else if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Guarded("OnDisable", [&] { c.OnDisable(); });
    }
}

void World::RunStarts() {
    // Starts may create components whose starts then run in the same pass.
    for (int guard = 0; guard < 64 && !pendingStart_.empty(); ++guard) {
        auto pending = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& h : pending) {
            Component* c = h.Get();
            if (!c || c->started_) continue;
            if (!c->enabled_ || !c->owner_->ActiveInHierarchy()) continue;  // starts when enabled again
            c->started_ = true;
            MarkLayoutChanged();
            Guarded("Start", [&] { c->Start(); });
        }
    }
}

// ---- destruction ----

void World::QueueDestroy(Object& o, double delay) {
    if (!o.IsAlive()) return;
    if (delay > 0) {
        timed_.push_back({Clock::Time() + delay, Handle<Object>(o), {}});
        return;
    }
    if (o.destroyQueued_) return;
    o.destroyQueued_ = true;
    destroyQueue_.emplace_back(o);
}

void World::QueueDestroy(Component& c, double delay) {
    if (!c.IsAlive()) return;
    if (delay > 0) {
        timed_.push_back({Clock::Time() + delay, {}, Handle<Component>(c)});
        return;
    }
    if (c.destroyQueued_) return;
    c.destroyQueued_ = true;
    componentDestroyQueue_.emplace_back(c);
}

void World::DestroyNow(Object& o) {
    if (!o.IsAlive() || o.dying_) return;
    MarkLayoutChanged();
    std::vector<Object*> subtree;
    o.CollectSubtree(subtree, true);
    std::erase_if(subtree, [&](Object* x) { return x != &o && x->dying_; });
    for (Object* x : subtree) {
        x->dying_ = true;
        // A pose still to be set is set now, while whatever decided it is there: a destroyed object keeps its last
        // transform.
        x->Settle();
    }

    if (o.ActiveInHierarchy()) OnDeactivated(o);
    for (Object* x : subtree) {
        std::vector<Component*> components;
        for (auto& c : x->components_) components.push_back(c.get());
        for (Component* c : components) {
            if (!c->IsAlive()) continue;
            StopRoutines(*c);
            if (c->awoken_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    for (Object* x : subtree) {
        for (auto& c : x->components_) c->MarkDead();
        x->MarkDead();
    }
    // Detach; the memory lives in the graveyard until the end of the frame.
    auto& siblings = o.parent_ ? o.parent_->children_ : o.scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &o; });
    if (it != siblings.end()) {
        graveyard_.push_back(std::move(*it));
        siblings.erase(it);
    }
}

void World::DestroyNow(Component& c) {
    if (!c.IsAlive()) return;
    MarkLayoutChanged();
    StopRoutines(c);
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Guarded("OnDisable", [&] { c.OnDisable(); });
    }
    if (!c.IsAlive()) return;
    if (c.awoken_) Guarded("OnDestroy", [&] { c.OnDestroy(); });
    c.MarkDead();
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

void World::RunTimedDestroys() {
    double now = Clock::Time();
    auto due = std::stable_partition(timed_.begin(), timed_.end(), [&](const TimedDestroy& t) { return t.due > now; });
    std::vector<TimedDestroy> fire(std::make_move_iterator(due), std::make_move_iterator(timed_.end()));
    timed_.erase(due, timed_.end());
    for (auto& t : fire) {
        if (Object* o = t.object.Get()) QueueDestroy(*o, 0);
        if (Component* c = t.component.Get()) QueueDestroy(*c, 0);
    }
}

void World::FlushDestroys() {
    for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& h : components)
            if (Component* c = h.Get()) DestroyNow(*c);
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : objects)
            if (Object* o = h.Get()) DestroyNow(*o);
    }
}

// ---- routines ----

RoutineId World::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.IsAlive() || !owner.owner_->ActiveInHierarchy()) {
        Log::Warning("a routine cannot start on an inactive object ({})", owner.owner_->Name());
        return {};
    }
    RoutineId id{++nextRoutine_};
    Detail::RoutineHandle handle = routine.Release();
    routines_.push_back({id, Handle<Component>(owner), handle, false});
    bool done = Detail::StepRoutine(handle);
    if (done) {
        if (handle.promise().error) {
            try {
                std::rethrow_exception(handle.promise().error);
            } catch (const std::exception& e) {
                Log::Exception("routine", e);
            } catch (...) {
                Log::UnknownException("routine");
            }
            handle.promise().error = nullptr;
        }
        StopRoutine(id);
    }
    return id;
}

void World::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.stopped = true;
}

void World::StopRoutines(const Component& owner) {
    for (auto& r : routines_)
        if (r.owner.Get() == &owner) r.stopped = true;
}

void World::RunRoutines() {
    // By index, and nothing held by reference across a step: a step may start routines, which grows the list.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Component* owner = routines_[i].owner.Get();
        if (routines_[i].stopped || !owner) {
            routines_[i].stopped = true;
            continue;
        }
        if (!owner->owner_->ActiveInHierarchy()) continue;
        const Detail::RoutineHandle handle = routines_[i].handle;
        bool done = Detail::StepRoutine(handle);
        if (done) {
            auto& promise = handle.promise();
            if (promise.error) {
                try {
                    std::rethrow_exception(promise.error);
                } catch (const std::exception& e) {
                    Log::Exception("routine", e);
                } catch (...) {
                    Log::UnknownException("routine");
                }
                promise.error = nullptr;
            }
            routines_[i].stopped = true;
        }
    }
    // Frames are destroyed here, never while they run.
    std::vector<RoutineEntry> keep;
    keep.reserve(routines_.size());
    for (auto& r : routines_) {
        if (r.stopped || !r.owner)
            r.handle.destroy();
        else
            keep.push_back(std::move(r));
    }
    routines_ = std::move(keep);
}

// ---- frame ----

int World::AddSystem(FramePhase phase, std::function<void()> step) {
    systems_.push_back({++nextSystem_, phase, std::move(step)});
    return nextSystem_;
}

void World::RemoveSystem(int token) {
    std::erase_if(systems_, [&](const System& s) { return s.token == token; });
}

void World::RunSystems(FramePhase phase) {
    auto systems = systems_;
    for (auto& s : systems)
        if (s.phase == phase) Guarded("system", s.step);
}

void World::CollectComponents() {
    updating_.clear();
    lateUpdating_.clear();
    for (Object* o : AllObjects(false))
        for (auto& c : o->components_) {
            if (!c->IsAlive() || !c->enabled_ || !c->started_) continue;
            if (!c->noUpdate_) updating_.push_back(c.get());
            if (!c->noLateUpdate_) lateUpdating_.push_back(c.get());
        }
    collectedVersion_ = layoutVersion_;
}

void World::Frame(double deltaSeconds) {
    inFrame_ = true;
    Clock::BeginFrame(deltaSeconds);
    RunStarts();
    RunSystems(FramePhase::BeforeUpdate);

    // The tree is walked only when it has changed since the last walk (a start above, a load, a switch, a move or a
    // destruction); a frame whose updates or routines changed it walks it again for the late updates, so that what
    // came in takes part in them. A component found to have no update of its own drops out at the next walk.
    // While the tree is as it was walked, every component listed is alive and on an active object; only a switch
    // of its own may have turned it off.
    auto runs = [this](const Component& c) {
        return c.enabled_ && (collectedVersion_ == layoutVersion_ || (c.IsAlive() && c.owner_->ActiveInHierarchy()));
    };
    if (collectedVersion_ != layoutVersion_) CollectComponents();
    bool pruned = false;
    for (Component* c : updating_)
        if (!c->noUpdate_ && runs(*c)) {
            Guarded("Update", [&] { c->Update(); });
            pruned = pruned || c->noUpdate_;
        }
    RunRoutines();
    RunSystems(FramePhase::AfterUpdate);

    if (collectedVersion_ != layoutVersion_) CollectComponents();
    for (Component* c : lateUpdating_)
        if (!c->noLateUpdate_ && runs(*c)) {
            Guarded("LateUpdate", [&] { c->LateUpdate(); });
            pruned = pruned || c->noLateUpdate_;
        }
    if (pruned) MarkLayoutChanged();
    RunSystems(FramePhase::AfterLateUpdate);

    RunTimedDestroys();
    FlushDestroys();
    RunSystems(FramePhase::EndOfFrame);
    FlushDestroys();
    ApplySceneLoad();
    graveyard_.clear();
    componentGraveyard_.clear();
    inFrame_ = false;
}

// ---- lookups ----

std::vector<Object*> World::AllObjects(bool includeInactive) const {
    std::vector<Object*> out;
    for (const Scene* scene : {active_.get(), persistent_.get()})
        for (auto& root : scene->roots_)
            if (root->IsAlive() && (includeInactive || root->activeSelf_)) root->CollectSubtree(out, includeInactive);
    return out;
}

Object* World::Find(std::string_view nameOrPath) const {
    std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (const Scene* scene : {active_.get(), persistent_.get()})
            for (auto& root : scene->roots_)
                if (root->IsAlive() && root->activeSelf_ && root->name_ == rootName)
                    if (Object* found = root->Find(nameOrPath.substr(slash + 1)); found && found->ActiveInHierarchy())
                        return found;
        return nullptr;
    }
    return FirstActive({active_.get(), persistent_.get()}, [&](const Object& o) { return o.name_ == nameOrPath; });
}

Object* World::FindWithTag(std::string_view tag) const {
    return FirstActive({active_.get(), persistent_.get()}, [&](const Object& o) { return o.tag_ == tag; });
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (Object* o : AllObjects(false))
        if (o->tag_ == tag) out.push_back(o);
    return out;
}

void World::Reset() {
    pendingScene_.clear();
    DestroyScene(*active_);
    DestroyScene(*persistent_);
    for (auto& r : routines_) r.handle.destroy();
    routines_.clear();
    pendingWake_.clear();
    pendingStart_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    timed_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    builders_.clear();
    SceneLoaded.RemoveAll();
    updating_.clear();
    lateUpdating_.clear();
    MarkLayoutChanged();
    active_ = std::make_unique<Scene>();
    active_->name_ = "Untitled";
    persistent_ = std::make_unique<Scene>();
    persistent_->name_ = "DontDestroyOnLoad";
    persistent_->persistent_ = true;
}

}  // namespace Engine
