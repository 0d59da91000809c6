#pragma once

#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace Hollowmere::Shapes {

// Flat ground of `size` metres a side in square tiles of `tile` metres, centred on the origin at y = 0, so that fog
// and light, which the renderer works out at the corners, follow the distance across it.
Engine::SharedMesh Ground(float size, float tile, glm::vec4 color);

}  // namespace Hollowmere::Shapes
