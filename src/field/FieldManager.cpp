#include "field/FieldManager.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "worldmap/db/MapObjectService.h"

namespace Quarn::Field {

std::string FieldManager::GenFieldName(FieldType fieldType, std::int64_t mapObjID, std::int32_t seed) {
    return fmt::format("{}{}.{}", Engine::EnumName(fieldType), mapObjID, seed);
}

void FieldManager::ChangeReadableName(std::string newName) {
    readableName_ = newName;
    FieldDB::FieldParam& param = staticFieldParam;
    param.readableName = newName;
    if (!param.fieldName.empty() && FieldDB::HasRecord(param.fieldName)) FieldDB::Save(param.fieldName, param);
    if (param.mapObjID >= 0 && !Quarn::WorldMap::MapObjectService::ChangeReadableName(param.mapObjID, newName))
        Engine::Log::Warning("the entrance of {} has no map row; only its record is renamed", param.fieldName);
}

}  // namespace Quarn::Field
