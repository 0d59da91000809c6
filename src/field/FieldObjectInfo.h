#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "field/FieldObject.h"

namespace Quarn::Field {

// One stored field object as read back from the field's database.
struct FieldObjectInfo {
    std::int64_t id = 0;
    glm::vec3 pos{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 rot{0.0f};  // Euler angles, degrees
    FieldObject::Type objType = FieldObject::Type::none;
    std::string resourcePath;
    std::string json;
};

}  // namespace Quarn::Field
