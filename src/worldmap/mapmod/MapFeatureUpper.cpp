/*
 * Raises a tile's direct children to a fixed height whenever the number of objects below it has
 * grown. Lift repeats Step on a timer, and Step compares a fresh recursive count with lastNum_,
 * the highest count so far.
 */
#include "worldmap/mapmod/MapFeatureUpper.h"

#include <functional>

#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace Quarn::MapMod {

int MapFeatureUpper::CountTransforms(const Engine::Object& root) {
    int visits = 0;
    bool warned = false;
    std::function<void(const Engine::Object&)> walk = [&](const Engine::Object& o) {
        for (const auto& child : o.Children()) {
            // The cap holds for the whole walk, since visits is shared by all levels of the
            // recursion. The root itself is not counted.
            if (visits >= kMaxTransforms) {
                if (!warned) Engine::Log::Warning("Too many Transforms");
                warned = true;
                return;
            }
            ++visits;
            walk(*child);
        }
    };
    walk(root);
    return visits;
}

bool MapFeatureUpper::Step() {
    const int count = CountTransforms(Owner());
    if (count <= lastNum_) return false;
    lastNum_ = count;
    for (const auto& child : Owner().Children()) {
        const glm::vec3 at = child->LocalPosition();
        // Sets an absolute height, so lifting a child again does not stack.
        child->SetLocalPosition({at.x, TargetYPos, at.z});
    }
    return true;
}

void MapFeatureUpper::Start() {
    StartRoutine(Lift());
}

Engine::Routine MapFeatureUpper::Lift() {
    bool removing = false;
    for (;;) {
        Step();
        if (removing) co_return;
        // Ten waits of 1 s, then five of 10 s, reach the 60 s limit.
        const float wait = elapsedTime_ < kShortWaitsUntil ? kShortWait : kLongWait;
        co_await Engine::Seconds{wait};
        elapsedTime_ += wait;
        if (elapsedTime_ >= Time2Destroy) {
            // The pass that follows still runs once.
            Engine::Object::Destroy(*this);
            removing = true;
        }
    }
}

}  // namespace Quarn::MapMod
