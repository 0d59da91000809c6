#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/location/GeoFrame.h"
#include "platform/map/MapStyle.h"
#include "platform/map/TileId.h"
#include "platform/map/VectorTile.h"
#include "platform/render/MeshData.h"

namespace Engine::Map {

class Tessellator;

// A water feature of its own, for the collider that tells whether a point is on water.
struct WaterShape {
    std::string kind;
    std::string layer;
    SharedMesh mesh;
};

// A tile ready to enter the scene: one flat-shaded mesh for each group, in metres about `origin` (a world position
// in the shared frame), and the water features apart. Built off the main thread.
struct TileMeshes {
    TileId id;
    glm::dvec3 origin{0.0};
    std::array<SharedMesh, EnumCount<FeatureGroup>()> groups{};  // none for a group without features
    std::vector<WaterShape> water;
    int features = 0;   // features drawn
    std::string error;  // why the tile shows plain ground, when it does
};

// The ground of the tile (always), then each feature the style takes: polygons filled, lines as ribbons of their
// width, buildings raised a little. Without a tile (missing or unreadable) only the ground.
TileMeshes BuildTileMeshes(const TileId& id, const VectorTile* tile, const GeoFrame& frame, Tessellator& tessellator);

}  // namespace Engine::Map
