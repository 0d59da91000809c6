/*
 * Asks the physics world and not the map data, so the answer is also false where the feature has
 * no collider in the world at that moment.
 */
#include "worldmap/camera/NearMapFeatureNameService.h"

#include "platform/core/Object.h"
#include "platform/map/MapFeature.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Quarn::WorldMap {

bool NearMapFeatureNameService::IsOnTargetFeature(std::string_view goFeatureName, float x, float z, float height,
                                                  float boxHalfHeight, bool createCube4Debug) {
    (void)createCube4Debug;
    for (Engine::Collider* collider : Engine::Physics::OverlapBox({x, height, z}, {0.01f, boxHalfHeight, 0.01f})) {
        Engine::Object& owner = collider->Owner();
        // The parent is checked before its name is read; a feature without a parent matches no
        // name.
        if (owner.GetComponent<Engine::Map::MapFeature>() && owner.Parent() && owner.Parent()->Name() == goFeatureName)
            return true;
    }
    return false;
}

}  // namespace Quarn::WorldMap
