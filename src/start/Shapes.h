#pragma once

#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace Hollowmere::Shapes {

// Flat-shaded primitives for the test scene, standing on y = 0 and centred on the y axis.
Engine::SharedMesh Box(glm::vec3 size, glm::vec4 color);
// Flat ground of `size` metres a side in square tiles of `tile` metres, so that fog and light, which the renderer
// works out at the corners, follow the distance across it.
Engine::SharedMesh Ground(float size, float tile, glm::vec4 color);
// A cone of `sides` faces: a pointed roof or a fir's crown.
Engine::SharedMesh Cone(float radius, float height, int sides, glm::vec4 color, float base = 0.0f);
// An upright prism of `sides` faces: a trunk, a tower, a stone.
Engine::SharedMesh Prism(float radius, float height, int sides, glm::vec4 color, float base = 0.0f);

}  // namespace Hollowmere::Shapes
