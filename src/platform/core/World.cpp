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
    // The lists are walked afresh for the new scene: the old one's objects need not leave them one by one.
    MarkLayoutChanged();
    DestroyScene(*active_);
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
    std::vector<Object*> subtree;
    o.CollectSubtree(subtree, false);
    if (ListsCurrent()) {
        // What had started on the subtree before it went out joins the lists again, in one run: the subtree lies
        // together in tree order, and nothing of it was listed while it was out.
        std::vector<Component*> run;
        for (Object* obj : subtree)
            for (auto& c : obj->components_)
                if (c->IsAlive() && c->enabled_ && c->started_) run.push_back(c.get());
        List(run);
    } else {
        MarkLayoutChanged();
    }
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
    // The subtree that was active: o and the descendants whose own flags are on.
    std::vector<Object*> subtree{&o};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (auto& child : subtree[i]->children_)
            if (child->IsAlive() && child->activeSelf_) subtree.push_back(child.get());
    if (ListsCurrent()) {
        std::vector<Object*> owners = subtree;
        std::sort(owners.begin(), owners.end(), std::less<>{});
        Unlist(owners);
    } else {
        MarkLayoutChanged();
    }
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
        // Switched off, it may have stayed in the lists (a frame passes over it): it goes back only where it is not.
        if (!ListsCurrent()) {
            MarkLayoutChanged();
        } else if (c.started_ && c.owner_->ActiveInHierarchy()) {
            auto relist = [&](std::vector<Component*>& list, bool skip) {
                if (skip || std::find(list.begin(), list.end(), &c) != list.end()) return;
                list.insert(std::partition_point(list.begin(), list.end(),
                                                 [&](const Component* x) { return TreeBefore(*x, c); }),
                            &c);
            };
            relist(updating_, c.noUpdate_);
            relist(lateUpdating_, c.noLateUpdate_);
        }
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
            if (ListsCurrent()) {
                Component* one[] = {c};
                List(one);
            } else {
                MarkLayoutChanged();
            }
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
    // With the lists current, the subtree's components leave them as it is switched off below.
    if (!ListsCurrent()) MarkLayoutChanged();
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
    // Whatever the handlers above switched on again on the dying subtree is gone with it.
    if (ListsCurrent()) {
        auto dead = [](const Component* c) { return !c->IsAlive(); };
        std::erase_if(updating_, dead);
        std::erase_if(lateUpdating_, dead);
    }
}

void World::DestroyNow(Component& c) {
    if (!c.IsAlive()) return;
    if (!ListsCurrent()) MarkLayoutChanged();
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
    if (ListsCurrent()) {
        std::erase(updating_, &c);
        std::erase(lateUpdating_, &c);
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
    std::size_t index = routines_.size();
    routines_.push_back({id, Handle<Component>(owner), &owner, handle});
    bool done = Detail::StepRoutine(handle);
    // What the step started went in after it, so the index still holds.
    if (!done) {
        RoutineEntry& r = routines_[index];
        r.onClock = Detail::ClockWait(handle, r.dueFrame, r.dueTime);
    }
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
        if (r.ownerAddress == &owner && r.owner.Get() == &owner) r.stopped = true;
}

void World::RunRoutines() {
    const std::int64_t frame = Clock::FrameCount();
    const double time = Clock::Time();
    // By index, and nothing held by reference across a step: a step may start routines, which grows the list.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].stopped) continue;
        // One waiting out its time does nothing this frame, active or not: neither its owner nor its object need be
        // asked. (Whatever destroys a component stops its routines.)
        if (routines_[i].onClock && !(frame >= routines_[i].dueFrame && time >= routines_[i].dueTime - 1e-9)) continue;
        Component* owner = routines_[i].owner.Get();
        if (!owner) {
            routines_[i].stopped = true;
            continue;
        }
        if (!owner->owner_->ActiveInHierarchy()) continue;
        const Detail::RoutineHandle handle = routines_[i].handle;
        bool done = Detail::StepRoutine(handle);
        if (!done) routines_[i].onClock = Detail::ClockWait(handle, routines_[i].dueFrame, routines_[i].dueTime);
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
    // Frames are destroyed here, never while they run; the rest close up in place, in their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].stopped)
            routines_[i].handle.destroy();
        else if (kept++ != i)
            routines_[kept - 1] = std::move(routines_[i]);
    }
    routines_.resize(kept);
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

void World::CollectComponents(std::vector<Component*>& updating, std::vector<Component*>& lateUpdating) const {
    updating.clear();
    lateUpdating.clear();
    for (Object* o : AllObjects(false))
        for (auto& c : o->components_) {
            if (!c->IsAlive() || !c->enabled_ || !c->started_) continue;
            if (!c->noUpdate_) updating.push_back(c.get());
            if (!c->noLateUpdate_) lateUpdating.push_back(c.get());
        }
}

void World::CollectComponents() {
    CollectComponents(updating_, lateUpdating_);
    collectedVersion_ = layoutVersion_;
}

bool World::TreeBefore(const Component& a, const Component& b) const {
    const Object* oa = a.owner_;
    const Object* ob = b.owner_;
    if (oa == ob) {
        for (const auto& c : oa->components_) {
            if (c.get() == &a) return true;
            if (c.get() == &b) return false;
        }
        return false;
    }
    chainA_.clear();
    chainB_.clear();
    for (const Object* o = oa; o; o = o->parent_) chainA_.push_back(o);
    for (const Object* o = ob; o; o = o->parent_) chainB_.push_back(o);
    // Two objects under different roots go by their roots: the active scene's first, then their order there.
    const Object* rootA = chainA_.back();
    const Object* rootB = chainB_.back();
    if (rootA != rootB) {
        if (rootA->scene_ != rootB->scene_) return rootA->scene_ == active_.get();
        for (const auto& root : rootA->scene_->roots_) {
            if (root.get() == rootA) return true;
            if (root.get() == rootB) return false;
        }
        return false;
    }
    // Down from the root to where the paths part: an object's components come before its children's, and siblings
    // go in their order.
    std::size_t i = chainA_.size(), j = chainB_.size();
    while (i > 0 && j > 0 && chainA_[i - 1] == chainB_[j - 1]) --i, --j;
    if (i == 0) return true;
    if (j == 0) return false;
    const Object* childA = chainA_[i - 1];
    const Object* childB = chainB_[j - 1];
    for (const auto& child : childA->parent_->children_) {
        if (child.get() == childA) return true;
        if (child.get() == childB) return false;
    }
    return false;
}

void World::List(std::span<Component* const> run) {
    if (run.empty()) return;
    const Component& first = *run.front();
    auto place = [&](std::vector<Component*>& list, bool Component::*skip) {
        auto at =
            std::partition_point(list.begin(), list.end(), [&](const Component* x) { return TreeBefore(*x, first); });
        for (Component* c : run)
            if (!(c->*skip)) at = list.insert(at, c) + 1;
    };
    place(updating_, &Component::noUpdate_);
    place(lateUpdating_, &Component::noLateUpdate_);
}

void World::Unlist(const std::vector<Object*>& sortedOwners) {
    auto gone = [&](const Component* c) {
        return std::binary_search(sortedOwners.begin(), sortedOwners.end(), c->owner_, std::less<>{});
    };
    std::erase_if(updating_, gone);
    std::erase_if(lateUpdating_, gone);
}

bool World::ListsFollowTree() const {
    if (collectedVersion_ != layoutVersion_) return true;  // walked afresh before the next use
    std::vector<Component*> updating, lateUpdating;
    CollectComponents(updating, lateUpdating);
    auto switchedOn = [](std::vector<Component*> list) {
        std::erase_if(list, [](const Component* c) { return !c->enabled_; });
        return list;
    };
    return switchedOn(updating_) == updating && switchedOn(lateUpdating_) == lateUpdating;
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
    walking_ = true;
    for (Component* c : updating_)
        if (!c->noUpdate_ && runs(*c)) {
            Guarded("Update", [&] { c->Update(); });
            pruned = pruned || c->noUpdate_;
        }
    walking_ = false;
    if (pruned) std::erase_if(updating_, [](const Component* c) { return c->noUpdate_; });
    RunRoutines();
    RunSystems(FramePhase::AfterUpdate);

    if (collectedVersion_ != layoutVersion_) CollectComponents();
    pruned = false;
    walking_ = true;
    for (Component* c : lateUpdating_)
        if (!c->noLateUpdate_ && runs(*c)) {
            Guarded("LateUpdate", [&] { c->LateUpdate(); });
            pruned = pruned || c->noLateUpdate_;
        }
    walking_ = false;
    if (pruned) std::erase_if(lateUpdating_, [](const Component* c) { return c->noLateUpdate_; });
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
