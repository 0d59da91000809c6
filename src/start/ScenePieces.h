#pragma once

#include <glm/glm.hpp>
#include <string_view>

namespace Engine {
class Object;
}

namespace Hollowmere {

// A model of Models/ set by hand into a scene, turned `yaw` degrees about the upright, playing `state` when it has
// an animator and a state is named. A model that is not there leaves nothing.
void Place(std::string_view model, const char* name, glm::vec3 at, float yaw, std::string_view state = {});

// The managers of the player's state that every scene the player acts in carries: the player, the skills, the
// making of items and the loot, in that order.
void AddPlayerManagers(Engine::Object& manager);

// The holder of the player's effects, under the tag by which they find it.
void MakeEffectHolder();

}  // namespace Hollowmere
