#pragma once

// Inside the physics folder only.

#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
}

namespace Engine::Detail {

class CollisionScene;
struct ColliderBody;

// Follows which pairs of colliders, at least one of them a trigger, overlap, and tells both sides when a pair
// begins or ends. Pairs are kept in the colliders' creation order, so the calls of a pass come in a fixed order:
// every exit first, then every enter, pair by pair, the earlier collider's object first.
class TriggerTracker {
  public:
    // Once a frame: asks each trigger what it overlaps, unless nothing moved or changed since the last pass.
    void Step(CollisionScene& scene);
    // A collider stops taking part: its pairs end, with exit calls when `notify`.
    void Forget(const Collider& collider, bool notify);

  private:
    struct Pair {
        std::uint64_t firstOrder;
        std::uint64_t secondOrder;
        Collider* first;
        Collider* second;

        bool operator<(const Pair& o) const {
            return firstOrder != o.firstOrder ? firstOrder < o.firstOrder : secondOrder < o.secondOrder;
        }
        bool operator==(const Pair& o) const { return firstOrder == o.firstOrder && secondOrder == o.secondOrder; }
        bool Has(const Collider& c) const { return first == &c || second == &c; }
    };
    enum class Call { Enter, Exit };

    void Notify(const Pair& pair, Call call);

    std::vector<Pair> current_;  // sorted; the pairs whose enter has been called
    // Calls of the running pass, last first, so that a collider leaving during a call can drop its own.
    std::vector<Pair> pendingExits_;
    std::vector<Pair> pendingEnters_;
    std::vector<Pair> found_;
    std::vector<ColliderBody*> overlaps_;
    std::uint64_t seenChanges_ = ~0ull;
};

}  // namespace Engine::Detail
