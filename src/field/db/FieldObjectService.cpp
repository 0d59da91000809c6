/*
 * Reads a field's object table into FieldObjectInfo records or bare positions, both through
 * VecFromJson. A vector that cannot be read is logged and becomes zero, so one bad cell does not
 * stop the load.
 */
#include "field/db/FieldObjectService.h"

#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"

namespace Quarn::Field::DB {

std::string FieldObjectService::VecToJson(const glm::vec3& v) {
    return nlohmann::ordered_json{{"x", v.x}, {"y", v.y}, {"z", v.z}}.dump();
}

glm::vec3 FieldObjectService::VecFromJson(const std::string& json) {
    // Parsing without exceptions yields a discarded value for bad text, which then fails the
    // is_object test like any other non-object.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    glm::vec3 out{0.0f};
    if (!parsed.is_object()) {
        Engine::Log::Warning("a field object's vector cannot be read: {}", json);
        return out;
    }
    const char* keys[] = {"x", "y", "z"};
    // A key holding something other than a number also stays zero: {"x":2,"y":"a"} reads as (2, 0,
    // 0).
    for (int i = 0; i < 3; ++i)
        if (auto found = parsed.find(keys[i]); found != parsed.end() && found->is_number())
            out[i] = found->get<float>();
    return out;
}

std::vector<FieldObjectInfo> FieldObjectService::GetFieldObjectInfoArrayFromDB(const std::string& dbPath) {
    std::vector<FieldObjectInfo> out;
    // The loop reads cells 0 to 6 by position, so the column order here and the indices below must
    // change together.
    const auto rows = DBHelper::Read(
        dbPath, "select id, pos_json, rot_json, scale_json, resource_path, json, type from field_object order by id",
        {}, 7);
    out.reserve(rows.size());
    for (const auto& row : rows) {
        FieldObjectInfo info;
        // Unlike the vectors, an id that is not a number throws and ends the whole read.
        info.id = std::stoll(row[0]);
        info.pos = VecFromJson(row[1]);
        info.rot = VecFromJson(row[2]);
        info.scale = VecFromJson(row[3]);
        info.resourcePath = row[4];
        info.json = row[5];
        info.objType = row[6].empty() ? FieldObject::Type::none
                                      : Engine::ParseEnum<FieldObject::Type>(row[6]).value_or(FieldObject::Type::none);
        out.push_back(std::move(info));
    }
    return out;
}

std::vector<glm::vec3> FieldObjectService::GetFieldObjectPosArray(const std::string& dbPath) {
    std::vector<glm::vec3> out;
    // This query sets no order, so its positions must not be paired by index with the records of
    // the other reader.
    for (const auto& cell : DBHelper::Read(GetDBPathWithPrefix(dbPath), "select pos_json from field_object"))
        out.push_back(VecFromJson(cell));
    return out;
}

std::string FieldObjectService::GetDBPathWithPrefix(const std::string& filePath) {
    return std::string(DBHelper::DBPathPrefix) + filePath;
}

}  // namespace Quarn::Field::DB
