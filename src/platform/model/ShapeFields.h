#pragma once

#include <string_view>
#include <vector>

#include "platform/model/ModelDef.h"
#include "platform/model/StrictYaml.h"

namespace Engine {

// What a part of each shape may say about it, and what it must.
struct ShapeFields {
    std::string_view name;
    ModelShapeKind kind;
    std::vector<std::string_view> fields;
    std::vector<std::string_view> required;
};

const ShapeFields* FindShapeFields(std::string_view name);

// Reads and checks the shape's own fields: sizes above 0, segment counts within what keeps a model light.
ModelShape ReadShape(const StrictYaml& y, const ShapeFields& shape, const StrictYaml::Fields& fields,
                     const std::string& entry);

}  // namespace Engine
