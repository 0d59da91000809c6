/*
 * Cycles through overlapping objects by remembering which of them earlier taps picked.
 * SetTappedObjects compares the new hits with the static ObjectsDict and replaces it when they
 * differ, then SelectHit marks and returns the nearest object still unmarked. The two must be
 * called in that order with the same hits.
 */
#include "field/tap/MultiTappedObjectSelecter.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace Quarn::Field {

// The pointer leads into ObjectsDict and is valid only until that list is rebuilt. An entry whose
// object is gone matches no live object.
std::pair<Engine::Handle<Engine::Object>, bool>* MultiTappedObjectSelecter::Entry(const Engine::Object* object) {
    for (auto& entry : ObjectsDict)
        if (entry.first.Get() == object) return &entry;
    return nullptr;
}

void MultiTappedObjectSelecter::SetTappedObjects(const std::vector<Engine::RaycastHit>& hits) {
    std::vector<Engine::Object*> objects;
    for (const Engine::RaycastHit& hit : hits) {
        if (!hit.object) continue;
        Engine::Log::Info("Tapped Obj Name:{}", hit.object->Name());
        if (std::find(objects.begin(), objects.end(), hit.object) == objects.end()) objects.push_back(hit.object);
    }
    // Neither list holds duplicates, so equal size plus every object found means equal sets,
    // whatever the order. With the group A, B, hits on B, A, A keep the cycle, while a hit on A
    // alone starts a new one.
    const bool same =
        ObjectsDict.size() == objects.size() &&
        std::all_of(objects.begin(), objects.end(), [](Engine::Object* o) { return Entry(o) != nullptr; });
    if (same) {
        Engine::Log::Info("前回と同じオブジェクトの組汗");
        return;
    }
    ObjectsDict.clear();
    for (Engine::Object* object : objects) ObjectsDict.emplace_back(Engine::Handle<Engine::Object>(object), false);
}

std::optional<Engine::RaycastHit> MultiTappedObjectSelecter::SelectHit(const std::vector<Engine::RaycastHit>& hits) {
    Engine::Camera* camera = Engine::Camera::Main();
    return SelectHit(hits, camera ? camera->Owner().Position() : glm::vec3(0.0f));
}

std::optional<Engine::RaycastHit> MultiTappedObjectSelecter::SelectHit(const std::vector<Engine::RaycastHit>& hits,
                                                                       const glm::vec3& eye) {
    if (ObjectsDict.empty()) {
        Engine::Log::Info("No Object Tapped");
        return std::nullopt;
    }
    for (const auto& [object, picked] : ObjectsDict)
        Engine::Log::Info("{},{}", object ? object->Name() : std::string("(gone)"), picked);
    // The cycle restarts at the tap after the last pick. Objects at 2, 5 and 9 units are picked in
    // that order, and the fourth tap clears the marks and picks 2 again.
    if (std::all_of(ObjectsDict.begin(), ObjectsDict.end(), [](const auto& e) { return e.second; }))
        for (auto& entry : ObjectsDict) entry.second = false;
    std::vector<Engine::RaycastHit> byDistance(hits.begin(), hits.end());
    // Hits at equal distance keep the order in which they came in.
    std::stable_sort(byDistance.begin(), byDistance.end(), [&](const auto& a, const auto& b) {
        return glm::distance(eye, a.point) < glm::distance(eye, b.point);
    });
    for (const Engine::RaycastHit& hit : byDistance) {
        auto* entry = Entry(hit.object);
        // Also skips the farther hits on an object with several colliders once it has been picked.
        if (!entry || entry->second) continue;
        entry->second = true;
        Engine::Log::Info("Seleted: {}", hit.object->Name());
        return hit;
    }
    return std::nullopt;
}

}  // namespace Quarn::Field
