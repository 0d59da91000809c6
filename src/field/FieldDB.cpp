#include "field/FieldDB.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"

void FieldDB::CreateTable() {
    const std::string db = DBHelper::FieldDBPath();
    if (DBHelper::HasTable(db, "field")) return;
    DBTransaction transaction(db);
    DBHelper::ExeQuery(db, CreateTableQuery);
    DBHelper::ExeQuery(db, CreateIndexQuery);
    transaction.Commit();
}

bool FieldDB::HasRecord(std::string_view fieldName) {
    const std::string db = DBHelper::FieldDBPath();
    if (!DBHelper::HasTable(db, "field")) return false;
    return DBHelper::Count(db, "select count(*) from field where field_name = ?", {fieldName}) > 0;
}

FieldDB::FieldParam FieldDB::Load(std::string_view fieldName) {
    const auto rows =
        DBHelper::Read(DBHelper::FieldDBPath(), "select json from field where field_name = ? limit 1", {fieldName});
    if (rows.empty()) throw std::out_of_range("no field record named " + std::string(fieldName));
    const auto json = nlohmann::json::parse(rows.front());
    FieldParam param;
    param.sceneName = json.value("sceneName", "");
    param.fieldName = json.value("fieldName", "");
    param.state = static_cast<FieldState>(json.value("state", 0));
    param.expireTime = json.value("expireTime", 0);
    param.mapObjID = json.value("mapObjID", std::int64_t{0});
    param.level = json.value("level", 0);
    return param;
}
