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
    Light* first = nullptr;
    for (Light* l : Registry())
        if (!first || l->CreationOrder() < first->CreationOrder()) first = l;
    return first;
}

std::vector<Light*> Light::All() {
    std::vector<Light*> lights = Registry();
    std::stable_sort(lights.begin(), lights.end(),
                     [](const Light* a, const Light* b) { return a->CreationOrder() < b->CreationOrder(); });
    return lights;
}

Atmosphere& Atmosphere::Current() {
    static Atmosphere atmosphere;
    return atmosphere;
}

}  // namespace Engine
