// The dungeon's rooms joined by their move points.
#include "app/db/DBHelper.h"
#include "field/FieldManager.h"
#include "field/layout/MovePointController.h"

namespace Quarn::Field {

// The file path gets the connection prefix here, so callers must pass it without one. All move
// point rows are gathered before the layout runs, and the record must already be set, since its
// type and seed are used.
void FieldManager::InitMovePoints(const std::string& dbFilePath) {
    const std::string connection = std::string(DBHelper::DBPathPrefix) + dbFilePath;
    MovePointController controller(FieldParam().type, connection);
    for (const FieldObjectInfo& info : GetFieldObjectInfoArrayFromDB(connection))
        if (info.objType == FieldObject::Type::move_point) controller.AddMovePointFieldObjectInfos(info);
    controller.InitMovePoints(FieldParam().seed);
}

}  // namespace Quarn::Field
