#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace Quarn::Field {

// A light the field player carries: a torch's flame over the shoulder that warms the dark around. Only one burns at
// a time; a second torch is not lit while one is found under the player.
class PortableLight : public Engine::Component {};

// The field's enemies within range of at crawl at that share of their pace, as by a spirit torch.
void SlowFieldEnemiesNear(const glm::vec3& at, float range, float factor);

// Registers the lights "Prefabs/Light/PortableTorchLight" and "Prefabs/Light/SpiritPortableTorchLight".
void RegisterPortableLights();

}  // namespace Quarn::Field
