/*
 * Enabled lights add themselves to one shared list and leave it when disabled; All() sorts and
 * arranges a copy, so the list itself keeps the order of enabling.
 */
#include "platform/render/Light.h"

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"

namespace Engine {
namespace {

std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

void Light::OnEnable() {
    Registry().push_back(this);
}

void Light::OnDisable() {
    auto& lights = Registry();
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

glm::vec3 Light::Direction() const {
    return glm::normalize(Owner().Forward());
}

Light* Light::Current() {
    const std::vector<Light*> lights = All();
    return lights.empty() ? nullptr : lights.front();
}

std::vector<Light*> Light::All() {
    std::vector<Light*> lights = Registry();
    std::stable_sort(lights.begin(), lights.end(),
                     [](const Light* a, const Light* b) { return a->CreationOrder() < b->CreationOrder(); });
    auto sun = std::find_if(lights.begin(), lights.end(), [](const Light* l) { return !l->Important(); });
    // The sun moves to the front and those before it shift back by one, in order: important A,
    // plain B, plain C becomes B, A, C.
    if (sun != lights.end()) std::rotate(lights.begin(), sun, sun + 1);
    // The front light stays out of the partition, or the important ones would overtake the sun.
    if (!lights.empty())
        std::stable_partition(lights.begin() + 1, lights.end(), [](const Light* l) { return l->Important(); });
    return lights;
}

Atmosphere& Atmosphere::Current() {
    static Atmosphere atmosphere;
    return atmosphere;
}

}  // namespace Engine
