#include "field/FieldDB.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"

std::string FieldDB::FieldParam::ToJson() const {
    nlohmann::ordered_json j;
    j["version"] = version;
    j["type"] = static_cast<int>(type);
    j["state"] = static_cast<int>(state);
    j["genType"] = static_cast<int>(genType);
    j["sceneName"] = sceneName;
    j["fieldName"] = fieldName;
    j["readableName"] = readableName;
    j["mapObjID"] = mapObjID;
    j["seed"] = seed;
    j["expireTime"] = expireTime;
    j["level"] = level;
    j["rarity"] = rarity;
    j["difficulty"] = difficulty;
    j["canEnterTime"] = canEnterTime;
    j["unstable"] = unstable;
    j["lastSpawnTime"] = lastSpawnTime;
    return j.dump();
}

FieldDB::FieldParam FieldDB::FieldParam::FromJson(std::string_view json) {
    const nlohmann::json j = nlohmann::json::parse(json);
    FieldParam p;
    p.version = j.value("version", "");
    p.type = static_cast<Quarn::Field::FieldType>(j.value("type", 0));
    p.state = static_cast<Quarn::Field::FieldState>(j.value("state", 0));
    p.genType = static_cast<Quarn::Field::GenType>(j.value("genType", 0));
    p.sceneName = j.value("sceneName", "");
    p.fieldName = j.value("fieldName", "");
    p.readableName = j.value("readableName", "");
    p.mapObjID = j.value("mapObjID", std::int64_t{-1});
    p.seed = j.value("seed", std::int32_t{0});
    p.expireTime = j.value("expireTime", std::int32_t{0});
    p.level = j.value("level", std::int32_t{0});
    p.rarity = j.value("rarity", std::int32_t{0});
    p.difficulty = j.value("difficulty", std::int32_t{0});
    p.canEnterTime = j.value("canEnterTime", std::int32_t{0});
    p.unstable = j.value("unstable", false);
    p.lastSpawnTime = j.value("lastSpawnTime", std::int32_t{0});
    return p;
}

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
    std::optional<FieldParam> param = TryLoad(fieldName);
    if (!param) throw std::out_of_range("no field record named " + std::string(fieldName));
    return *param;
}

std::optional<FieldDB::FieldParam> FieldDB::TryLoad(std::string_view fieldName) {
    if (!DBHelper::HasTable(DBHelper::FieldDBPath(), "field")) return std::nullopt;
    auto cells =
        DBHelper::Read(DBHelper::FieldDBPath(), "select json from field where field_name = ? order by id", {fieldName});
    if (cells.empty()) return std::nullopt;
    return FieldParam::FromJson(cells.front());
}

std::vector<FieldDB::FieldParam> FieldDB::LoadAll() {
    std::vector<FieldParam> all;
    for (const std::string& json : DBHelper::Read(DBHelper::FieldDBPath(), "select json from field order by id"))
        all.push_back(FieldParam::FromJson(json));
    return all;
}

void FieldDB::Save(const std::string& fieldName, const FieldParam& param) {
    if (HasRecord(fieldName))
        UpdateFieldParam(fieldName, param);
    else
        Insert(fieldName, param);
}

void FieldDB::UpdateFieldParam(const std::string& fieldName, const FieldParam& param) {
    DBHelper::ExeQuery(DBHelper::FieldDBPath(), "update field set json = ? where field_name = ?",
                       {param.ToJson(), fieldName});
}

void FieldDB::Insert(const std::string& fieldName, const FieldParam& param) {
    DBHelper::ExeQuery(DBHelper::FieldDBPath(), "insert into field (field_name, json) values (?, ?)",
                       {fieldName, param.ToJson()});
}
