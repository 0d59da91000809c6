#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "field/FieldObjectInfo.h"

namespace Quarn::Field::DB {

// Reads the rows of a field's object table; it keeps nothing.
class FieldObjectService {
  public:
    // Every row of field_object in table order. dbPath is a connection text ("URI=file:..."). A row whose type text
    // is empty or unknown reads as none.
    static std::vector<FieldObjectInfo> GetFieldObjectInfoArrayFromDB(const std::string& dbPath);
    // The stored position of every row; dbPath is a plain file path.
    static std::vector<glm::vec3> GetFieldObjectPosArray(const std::string& dbPath);
    static std::string GetDBPathWithPrefix(const std::string& filePath);

    // The JSON form of a vector in a row, {"x":..,"y":..,"z":..}, and its reading, which takes any JSON number and
    // gives zero for a missing key.
    static std::string VecToJson(const glm::vec3& v);
    static glm::vec3 VecFromJson(const std::string& json);
};

}  // namespace Quarn::Field::DB
