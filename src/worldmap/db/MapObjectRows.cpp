/*
 * Reads and changes single rows of the map_object table by id. A change of one JSON value reads
 * the whole text, alters it in memory and writes it all back, so a write to the same row in
 * between would be lost.
 */
#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "worldmap/MapObject.h"
#include "worldmap/db/MapObjectService.h"

std::optional<std::string> MapObject::GetJSONByID(std::int64_t id) {
    std::vector<std::string> cells =
        DBHelper::Read(DBHelper::MapDBPath(), "select json from map_object where id = ?", {id});
    if (cells.empty()) return std::nullopt;
    return cells.front();
}

void MapObject::UpdateJSON(std::int64_t id, const std::string& json) {
    DBHelper::ExeQuery(DBHelper::MapDBPath(), "update map_object set json = ? where id = ?", {json, id});
}

bool MapObject::UpdateJSONValue(std::int64_t id, std::string_view key, std::string_view value) {
    std::optional<std::string> json = GetJSONByID(id);
    if (!json) return false;
    // Text that is no valid JSON throws here, before anything is written. The ordered type keeps
    // the other keys in their order; a missing key is added, and the value is stored as a string.
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(*json);
    record[std::string(key)] = std::string(value);
    UpdateJSON(id, record.dump());
    return true;
}

// The expiry has its own column, so the JSON text isn't touched.
void MapObject::ChangeExpireTime(std::int64_t targetID, std::int32_t expireTime) {
    DBHelper::ExeQuery(DBHelper::MapDBPath(), "update map_object set expire_time = ? where id = ?",
                       {expireTime, targetID});
}

namespace Quarn::WorldMap {

bool MapObjectService::ChangeReadableName(std::int64_t mapObjectID, const std::string& newName) {
    return MapObject::UpdateJSONValue(mapObjectID, "readableFieldName", newName);
}

}  // namespace Quarn::WorldMap
