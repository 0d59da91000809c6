#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/model/ModelDef.h"

namespace Engine {

// The local transform of one part, as the animator sets it on the part's object.
struct PartPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

glm::quat RotationFromDegrees(const glm::vec3& degrees);

// Every part at rest, in the order of ModelDef::parts.
std::vector<PartPose> RestPose(const ModelDef& model);

// Every part at `time` through `state`, 0 to 1. A looping state wraps `time` and runs from its last key back round
// to its first; a state that does not loop holds its first key before it and its last key after it. Parts the state
// has no keys for stay at rest.
void SamplePose(const ModelDef& model, const ModelState& state, float time, std::vector<PartPose>& out);

// `weight` 0 gives `from`, 1 gives `to`; rotations take the short way.
PartPose BlendPose(const PartPose& from, const PartPose& to, float weight);

}  // namespace Engine
