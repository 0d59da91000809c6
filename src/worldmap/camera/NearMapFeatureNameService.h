#pragma once

#include <string_view>

namespace Quarn::WorldMap {

// Whether a point of the map lies on a kind of map feature, such as "Water".
class NearMapFeatureNameService {
  public:
    // A thin upright box (half extents 0.01, boxHalfHeight, 0.01) centred at (x, height, z) touches a collider of a
    // map feature whose parent is named goFeatureName. The debug flag has no effect.
    static bool IsOnTargetFeature(std::string_view goFeatureName, float x, float z, float height, float boxHalfHeight,
                                  bool createCube4Debug);
};

}  // namespace Quarn::WorldMap
