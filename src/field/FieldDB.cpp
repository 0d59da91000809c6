/*
 * Keeps field records as JSON text in one table, and finds and removes the files that belong to
 * each field. No state is held between calls: every lookup reads the database again. CreateTable
 * has to come before the writes, which do not test for the table themselves. Expiry loads all
 * records, then hands each expired one to Delete, which takes the row first, then the mini events,
 * then the files.
 */
#include "field/FieldDB.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/db/DBConnection.h"
#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "field/FieldNameHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/FileWriter.h"
// A symbol's event record is the story's; it goes with the field.
#include "story/minievents/MiniEventDB.h"

std::string FieldDB::FieldParam::ToJson() const {
    // The ordered type writes keys in the order they are assigned; the plain json type would sort
    // them by name.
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
    // Both parse and at() throw, so malformed text or a single missing key rejects the whole
    // record instead of leaving a default in place.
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
    // Table and index are committed together. The early return above looks for the table alone, so
    // a table stored without its index would not get one on a later call.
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
    // The name column is not unique, so the order matters: with several rows of one name, the
    // lowest id is the one read.
    auto cells =
        DBHelper::Read(DBHelper::FieldDBPath(), "select json from field where field_name = ? order by id", {fieldName});
    if (cells.empty()) return std::nullopt;
    return FieldParam::FromJson(cells.front());
}

// Does not test for the table, so the caller does that first. One unreadable record throws and
// ends the whole load.
std::vector<FieldDB::FieldParam> FieldDB::LoadAll() {
    std::vector<FieldParam> all;
    for (const std::string& json : DBHelper::Read(DBHelper::FieldDBPath(), "select json from field order by id"))
        all.push_back(FieldParam::FromJson(json));
    return all;
}

void FieldDB::Save(const std::string& fieldName, const FieldParam& param) {
    // This test is what keeps a name to one row, as the table has no unique constraint; calling
    // Insert directly with a known name adds a second row.
    if (HasRecord(fieldName))
        UpdateFieldParam(fieldName, param);
    else
        Insert(fieldName, param);
}

// Only the JSON changes, and a name without a row changes nothing. The fieldName inside param
// should equal the column's name, since expiry deletes by the name found in the JSON.
void FieldDB::UpdateFieldParam(const std::string& fieldName, const FieldParam& param) {
    DBHelper::ExeQuery(DBHelper::FieldDBPath(), "update field set json = ? where field_name = ?",
                       {param.ToJson(), fieldName});
}

void FieldDB::Insert(const std::string& fieldName, const FieldParam& param) {
    DBHelper::ExeQuery(DBHelper::FieldDBPath(), "insert into field (field_name, json) values (?, ?)",
                       {fieldName, param.ToJson()});
}

bool FieldDB::IsSafeFieldName(std::string_view fieldName) {
    if (fieldName.empty() || fieldName == "." || fieldName == "..") return false;
    // The length is given explicitly because the set contains a null character, at which a plain
    // literal would end. The three characters refused are the slash, the backslash and the null.
    return fieldName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

namespace {

const std::string& Checked(const std::string& fieldName) {
    if (!FieldDB::IsSafeFieldName(fieldName))
        throw std::invalid_argument("a field name must name a file of the field folder: \"" + fieldName + "\"");
    return fieldName;
}

}  // namespace

// A field named "cave" has "cave.sqlite" here and "cavestorage.sqlite" as its storage file.
std::filesystem::path FieldDB::ObjectDBFile(const std::string& fieldName) {
    Checked(fieldName);
    return Engine::Paths::DataDir() / "field" / (fieldName + ".sqlite");
}

std::filesystem::path FieldDB::StorageDBFile(const std::string& fieldName) {
    Checked(fieldName);
    return Engine::Paths::DataDir() / "field" / (fieldName + "storage.sqlite");
}

std::filesystem::path FieldDB::LocationFile() {
    return Engine::Paths::DataDir() / "location";
}

bool FieldDB::IsVisited(const std::string& fieldName) {
    // Tested before the path is built, so that an unsuitable name answers false instead of
    // throwing from ObjectDBFile.
    if (!IsSafeFieldName(fieldName)) return false;
    std::error_code ec;
    // With the error code, a failing file check also answers false instead of throwing.
    return std::filesystem::exists(ObjectDBFile(fieldName), ec);
}

std::vector<std::int64_t> FieldDB::DeleteEventDBinFieldSymbol(const std::string& dbPath) {
    std::vector<std::int64_t> eventIDs;
    if (!DBHelper::HasTable(dbPath, "field_object")) return eventIDs;
    for (const std::string& json :
         DBHelper::Read(dbPath, "select json from field_object where type = ?", {std::string("event_symbol")})) {
        nlohmann::json symbol = nlohmann::json::parse(json);
        // A symbol without an eventID reads as -1 and is skipped, as is one that stores -1.
        const std::int64_t eventID = symbol.value("eventID", static_cast<std::int64_t>(-1));
        if (eventID == -1) continue;
        MiniEventDB::Delete(eventID, true);
        eventIDs.push_back(eventID);
    }
    return eventIDs;
}

bool FieldDB::Delete(const std::string& fieldName, bool checkEixst) {
    (void)checkEixst;
    if (!HasRecord(fieldName)) return false;
    DBHelper::ExeQuery(DBHelper::FieldDBPath(), "delete from field where field_name = ?", {fieldName});
    // A name that would lead out of the field folder has no files of its own to delete.
    if (!IsSafeFieldName(fieldName)) return true;
    std::error_code ec;
    // The object database must still be there at this point: the ids of the mini events are read
    // from it, and after its removal nothing here could find them.
    const std::filesystem::path objects = ObjectDBFile(fieldName);
    if (std::filesystem::exists(objects, ec))
        DeleteEventDBinFieldSymbol(std::string(DBHelper::DBPathPrefix) + objects.string());
    for (const std::filesystem::path& file : {objects, StorageDBFile(fieldName)}) DBConnection::RemoveFile(file);
    return true;
}

std::optional<std::string> FieldDB::ResumeTargetFieldName() {
    // Pending writes are finished first, so that a location saved just before is the one read.
    Engine::Files::WaitForWrites();
    std::ifstream in(LocationFile());
    if (!in) return std::nullopt;
    // Parsing without exceptions gives a discarded value for broken text, which the is_object test
    // below turns into no answer.
    nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    if (!saved.is_object() || !saved.contains("fieldName") || !saved["fieldName"].is_string()) return std::nullopt;
    return saved["fieldName"].get<std::string>();
}

void FieldDB::DeleteExpiredFields(bool notDeleteResumeTargetField) {
    (void)notDeleteResumeTargetField;
    if (!DBHelper::HasTable(DBHelper::FieldDBPath(), "field")) return;
    const std::optional<std::string> resume = ResumeTargetFieldName();
    const std::int64_t now = Engine::Clock::UnixTime();
    // LoadAll returns a finished list, so deleting rows inside the loop does not disturb the
    // iteration.
    for (const FieldParam& param : LoadAll()) {
        // A record with expireTime 100 goes once the clock reads 100; one with 0 stays.
        if (!param.IsExpiredAt(now) || (resume && *resume == param.fieldName)) continue;
        Delete(param.fieldName, false);
        Engine::Log::Info("Delete FieldParam {}", param.fieldName);
    }
}

std::optional<FieldDB::Coordinates> FieldDB::GetCoodinatesFromMapDB(const FieldParam& param) {
    const std::string db = DBHelper::MapDBPath();
    if (!DBHelper::HasTable(db, "map_object")) return std::nullopt;
    std::vector<std::string> cells;
    // The fixed fields carry mapObjID -1 and so have no entrance row to look up; the house with
    // the lowest id stands in for one.
    if (param.sceneName == "NewFarm" || param.sceneName == "TestDungeon")
        cells = DBHelper::Read(db, "select lat, lon from map_object where type = ? order by id limit 1",
                               {std::string("house")});
    else if (param.mapObjID >= 0)
        cells = DBHelper::Read(db, "select lat, lon from map_object where id = ?", {param.mapObjID});
    // Read gives the columns as one flat list, so a found row means two cells. Fewer means that no
    // row matched, or that neither query ran because the id was below 0.
    if (cells.size() < 2) return std::nullopt;
    return Coordinates{std::stod(cells[0]), std::stod(cells[1]), 0.0};
}

FieldDB::FieldParam FieldDB::FixedFieldParam(Quarn::Field::FieldType type) {
    using Quarn::Field::FieldType;
    if (type != FieldType::farm && type != FieldType::dungeon)
        throw std::invalid_argument("only the farm and the first dungeon are fixed fields");
    FieldParam p;
    p.version = std::string(CurrentVersion);
    p.type = type;
    p.state = Quarn::Field::FieldState::share;
    p.genType = Quarn::Field::GenType::unique;
    p.sceneName = type == FieldType::farm ? "NewFarm" : "TestDungeon";
    // The scene name doubles as the record's name, so each fixed field has one known name to be
    // looked up by.
    p.fieldName = p.sceneName;
    // The first dungeon's name is the same in every language.
    p.readableName = type == FieldType::dungeon ? std::string(Quarn::Field::FieldNameHelper::kFirstDungeonName) : "";
    // No entrance row leads here; GetCoodinatesFromMapDB recognises these fields by their scene
    // name instead.
    p.mapObjID = -1;
    p.seed = 1;
    // Never expiring, and still in the future for the warps that refuse a field whose time has come.
    p.expireTime = std::numeric_limits<std::int32_t>::max();
    p.level = 1;
    p.rarity = 1;
    p.difficulty = 1;
    return p;
}
