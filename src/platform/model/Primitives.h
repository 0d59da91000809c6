#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/model/MeshBuilder.h"
#include "platform/model/ModelDef.h"
#include "platform/render/MeshData.h"

namespace Engine {

// The mesh of one shape in its part's frame, `offset` included, in one flat colour. The same shape always gives
// the same mesh, vertex for vertex.
//
// Where each kind sits, before the offset: box, bevel_box, sphere, capsule, wedge and extrude are centred on the
// origin; cylinder and cone stand on the y axis, centred on it (base at -height/2); hemisphere rests its flat face
// on the origin and domes up +y; a torus lies in the x-z plane around the y axis; a lathe revolves its (radius, y)
// profile about the y axis as written. A wedge is a prism with its ridge along z; an extrusion takes its outline in
// the x-y plane and its depth along z.
MeshData BuildShapeMesh(const ModelShape& shape, const glm::vec4& color);

namespace Primitives {

void Box(MeshBuilder& out, const glm::vec3& size, float bevel);
void Lathe(MeshBuilder& out, const std::vector<glm::vec2>& profile, int segments);
void Sphere(MeshBuilder& out, float radius, int detail);
void Torus(MeshBuilder& out, float radius, float thickness, int segments, int sides, float arcDegrees);
// The outline may wind either way and may be concave, but must not cross itself.
void Extrude(MeshBuilder& out, std::vector<glm::vec2> outline, float depth);

}  // namespace Primitives
}  // namespace Engine
