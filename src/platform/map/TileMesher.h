#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/location/GeoFrame.h"
#include "platform/map/BuildingFootprints.h"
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

// A tile ready to enter the scene: flat-shaded meshes for each group, in metres about `origin` (a world position in
// the shared frame), and the water features apart. Buildings and roads come in pieces of a sixteenth of the tile
// each, so that the renderer skips those out of view. Built off the main thread.
struct TileMeshes {
    TileId id;
    glm::dvec3 origin{0.0};
    // The pieces of each group; none for a group without features.
    std::array<std::vector<SharedMesh>, EnumCount<FeatureGroup>()> groups{};
    std::vector<WaterShape> water;
    std::vector<BuildingPlan> buildings;  // the ground plans of the buildings drawn
    int features = 0;                     // features drawn

    std::size_t Triangles(FeatureGroup group) const;
    std::string error;  // why the tile shows plain ground, when it does
};

// Pieces a side for the groups that are cut up.
inline constexpr int kPiecesPerSide = 4;

// The ground of the tile (always), then each feature the style takes: polygons filled, lines as ribbons of their
// width, buildings raised a little. Without a tile (missing or unreadable) only the ground.
TileMeshes BuildTileMeshes(const TileId& id, const VectorTile* tile, const GeoFrame& frame, Tessellator& tessellator);

}  // namespace Engine::Map
