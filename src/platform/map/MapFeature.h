#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/map/MapStyle.h"

namespace Engine::Map {

// Marks an object made from a feature of a map tile: what it shows (its class, such as "river" or "park", else its
// layer's name), the tile layer it came from, and its group, which is also the name of its parent.
class MapFeature : public Component {
  public:
    MapFeature() = default;
    MapFeature(std::string kind, std::string layer, FeatureGroup group)
        : kind_(std::move(kind)), layer_(std::move(layer)), group_(group) {}

    const std::string& Kind() const { return kind_; }
    const std::string& Layer() const { return layer_; }
    FeatureGroup Group() const { return group_; }

  private:
    std::string kind_;
    std::string layer_;
    FeatureGroup group_ = FeatureGroup::Ground;
};

}  // namespace Engine::Map
