#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>

namespace Engine {
class Object;
}

namespace Quarn::Asset {

// The layer that previews are drawn on, apart from the world.
inline constexpr const char* kTmpLayerName = "Tmp";
inline constexpr int kTmpLayerIndex = 9;

// Where a load puts the new object; without one it stands as its template places it.
struct Placement {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
};

// The content-bundle side of a load: makes the key that the packaged templates lack and reports the object, or
// nothing when it failed, at once or on a later frame on the main loop.
using BundleInstantiator =
    std::function<void(const std::string& key, std::optional<Placement> at, std::function<void(Engine::Object*)> done)>;
// Replaces the content-bundle side; an empty one restores the default, for which the packaged content is all there
// is and every other key fails.
void SetBundleInstantiator(BundleInstantiator instantiator);

// The steps every template loader shares: the packaged template of the key when there is one, else the content
// bundles', else the placeholder that shows the key. `finish` always gets an object.
void LoadTemplate(const std::string& key, std::optional<Placement> at, bool logStart,
                  std::function<void(Engine::Object&)> finish);

// Euler angles in degrees, as stored, to a rotation.
glm::quat FromEulerDegrees(glm::vec3 degrees);

}  // namespace Quarn::Asset
