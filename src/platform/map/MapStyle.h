#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "platform/core/Enum.h"
#include "platform/map/VectorTile.h"

namespace Engine::Map {

// What the map draws of a feature. The group is also the name of the object that holds a tile's features of it, so
// "Water" is the parent of every water feature.
ENGINE_ENUM(FeatureGroup, int, Ground, Green, Water, Roads, Buildings)

struct FeatureStyle {
    FeatureGroup group = FeatureGroup::Ground;
    float width = 0.0f;  // metres, for a line drawn as a ribbon
};

// The one table that reads both the OpenMapTiles layers and those of the sample map: which layers and classes
// become green land, water, roads and buildings. Everything else (labels, borders, contours, railways) is left out.
std::optional<FeatureStyle> StyleOf(std::string_view layer, const TileFeature& feature);

// The kind the feature shows as: its class, else its layer's name.
std::string_view KindOf(std::string_view layer, const TileFeature& feature);

// The storybook palette of the map: quiet, so that what can be tapped stands out on it.
glm::vec4 GroupColor(FeatureGroup group);
glm::vec4 RoofColor();

// Heights above the ground, metres, at which the flat groups lie, so that none shows through another even from a few
// hundred metres away.
float GroupHeight(FeatureGroup group);
// The depth layer of a group's meshes (Material::depthLayer): each flat group above the one it lies on, so that
// neither the height steps nor the tessellation let a lower one show through at a distance; 0 for buildings.
int DepthLayer(FeatureGroup group);
// The depth layer between the map's ground and its green land, for what a game lays over the ground beneath the
// map's features (a ground of its own by region, say).
constexpr int kGroundCoverDepthLayer = 2;

// A building's height on the map: low, a storey or two, whatever the data says of it.
float BuildingHeight(const TileFeature& feature);

}  // namespace Engine::Map
