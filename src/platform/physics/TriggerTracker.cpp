/*
 * Compares the pairs overlapping now with those already announced, and calls listeners for the
 * differences. A pass gathers the pairs, sorts them, splits them into ended, kept and new, and
 * then makes the calls one at a time. Listeners may remove colliders in the middle of this, which
 * leads back into the tracker, so the waiting calls live in members that Forget can edit.
 */
#include "platform/physics/TriggerTracker.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/CollisionScene.h"
#include "platform/physics/TriggerListener.h"

namespace Engine::Detail {

void TriggerTracker::Step(CollisionScene& scene) {
    if (scene.Changes() == seenChanges_) return;
    // Stored before any listener runs, so a change made during the calls leaves the counters
    // different and the next Step does a full pass.
    seenChanges_ = scene.Changes();

    found_.clear();
    const QueryFilter everything;
    for (ColliderBody* body : scene.Bodies()) {
        if (!body->inWorld || !body->collider->IsTrigger()) continue;
        // Colliders of one object never trigger each other.
        scene.Overlap(body->object, everything, overlaps_, &body->collider->Owner());
        for (ColliderBody* other : overlaps_) {
            // The earlier collider goes first whichever side found the pair: trigger 7 finding 3
            // and trigger 3 finding 7 both give (3, 7), which the sort and unique below reduce to
            // one.
            bool first = body->order < other->order;
            found_.push_back(first ? Pair{body->order, other->order, body->collider, other->collider}
                                   : Pair{other->order, body->order, other->collider, body->collider});
        }
    }
    // Two triggers find each other twice.
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());

    pendingExits_.clear();
    pendingEnters_.clear();
    // Both ranges run backwards with the comparison reversed, so the result is in descending order
    // and pop_back takes the lowest pair first. With (1,2), (1,5), (3,4) current and (1,5) found,
    // the list is (3,4), (1,2), and (1,2) is called first.
    std::set_difference(current_.rbegin(), current_.rend(), found_.rbegin(), found_.rend(),
                        std::back_inserter(pendingExits_), [](const Pair& a, const Pair& b) { return b < a; });
    std::set_difference(found_.rbegin(), found_.rend(), current_.rbegin(), current_.rend(),
                        std::back_inserter(pendingEnters_), [](const Pair& a, const Pair& b) { return b < a; });
    std::vector<Pair> kept;
    std::set_intersection(current_.begin(), current_.end(), found_.begin(), found_.end(), std::back_inserter(kept));
    current_ = std::move(kept);

    while (!pendingExits_.empty()) {
        // Copied and removed before the call, since a listener may cause a Forget that edits this
        // list; the pair is then not ended twice.
        Pair pair = pendingExits_.back();
        pendingExits_.pop_back();
        Notify(pair, Call::Exit);
    }
    while (!pendingEnters_.empty()) {
        Pair pair = pendingEnters_.back();
        pendingEnters_.pop_back();
        // Entered before the call, so a Forget from inside it finds the pair and can end it.
        // Inserting at the sorted place keeps the set operations and the binary search valid.
        current_.insert(std::lower_bound(current_.begin(), current_.end(), pair), pair);
        Notify(pair, Call::Enter);
    }
}

void TriggerTracker::Forget(const Collider& collider, bool notify) {
    // Enters not yet called are dropped; exits not yet called are called now, with the others.
    std::erase_if(pendingEnters_, [&](const Pair& p) { return p.Has(collider); });
    std::vector<Pair> ended;
    for (const Pair& p : current_)
        if (p.Has(collider)) ended.push_back(p);
    for (auto it = pendingExits_.rbegin(); it != pendingExits_.rend(); ++it)
        if (it->Has(collider)) ended.push_back(*it);
    // Both lists are cleared of the collider before the exit calls, so a nested Forget doesn't
    // collect these pairs again.
    std::erase_if(current_, [&](const Pair& p) { return p.Has(collider); });
    std::erase_if(pendingExits_, [&](const Pair& p) { return p.Has(collider); });
    if (!notify) return;
    std::sort(ended.begin(), ended.end());
    for (const Pair& p : ended) Notify(p, Call::Exit);
}

void TriggerTracker::Notify(const Pair& pair, Call call) {
    auto tell = [call](Object& owner, Collider& other) {
        // Listeners may destroy components, so the list is taken first and each one checked before its call.
        std::vector<Handle<Component>> listeners;
        for (const auto& c : owner.Components())
            if (c->IsAlive() && dynamic_cast<ITriggerListener*>(c.get())) listeners.emplace_back(c.get());
        for (const auto& handle : listeners) {
            Component* c = handle.Get();
            if (!c) continue;
            auto* listener = dynamic_cast<ITriggerListener*>(c);
            // An exception is logged and stops here, so the remaining listeners and pairs still
            // get their calls.
            try {
                if (call == Call::Enter)
                    listener->OnTriggerEnter(other);
                else
                    listener->OnTriggerExit(other);
            } catch (const std::exception& e) {
                Log::Exception(call == Call::Enter ? "OnTriggerEnter" : "OnTriggerExit", e);
            } catch (...) {
                Log::UnknownException(call == Call::Enter ? "OnTriggerEnter" : "OnTriggerExit");
            }
        }
    };
    // Taken before the first call, because the raw pointers in the pair can't show whether a
    // listener destroyed a collider.
    Handle<Component> first(pair.first);
    Handle<Component> second(pair.second);
    tell(pair.first->Owner(), *pair.second);
    // The first side's calls may have ended the pair already; the second side then hears nothing of it.
    if (!first || !second) return;
    // Only enters are checked this way: an exiting pair has already left `current_`, so the test
    // would silence the second side of each exit.
    if (call == Call::Enter && !std::binary_search(current_.begin(), current_.end(), pair)) return;
    tell(pair.second->Owner(), *pair.first);
}

}  // namespace Engine::Detail
