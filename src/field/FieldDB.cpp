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
    nlohmann::json j = nlohmann::json::parse(json);
    FieldParam p;
    p.version = j.at("version").get<std::string>();
    p.type = static_cast<Quarn::Field::FieldType>(j.at("type").get<int>());
    p.state = static_cast<Quarn::Field::FieldState>(j.at("state").get<int>());
    p.genType = static_cast<Quarn::Field::GenType>(j.at("genType").get<int>());
    p.sceneName = j.at("sceneName").get<std::string>();
    p.fieldName = j.at("fieldName").get<std::string>();
    p.readableName = j.at("readableName").get<std::string>();
    p.mapObjID = j.at("mapObjID").get<std::int64_t>();
    p.seed = j.at("seed").get<std::int32_t>();
    p.expireTime = j.at("expireTime").get<std::int32_t>();
    p.level = j.at("level").get<std::int32_t>();
    p.rarity = j.at("rarity").get<std::int32_t>();
    p.difficulty = j.at("difficulty").get<std::int32_t>();
    p.canEnterTime = j.at("canEnterTime").get<std::int32_t>();
    p.unstable = j.at("unstable").get<bool>();
    p.lastSpawnTime = j.at("lastSpawnTime").get<std::int32_t>();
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

bool FieldDB::HasRecord(const std::string& fieldName) {
    // Before the first start has made the table there is no field to have.
    if (!DBHelper::HasTable(DBHelper::FieldDBPath(), "field")) return false;
    return !DBHelper::Read(DBHelper::FieldDBPath(), "select id from field where field_name = ?", {fieldName}).empty();
}

FieldDB::FieldParam FieldDB::Load(const std::string& fieldName) {
    std::optional<FieldParam> param = TryLoad(fieldName);
    if (!param) throw std::logic_error("FieldDB dose not have " + fieldName);
    return *param;
}

std::optional<FieldDB::FieldParam> FieldDB::TryLoad(const std::string& fieldName) {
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
