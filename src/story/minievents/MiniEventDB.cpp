/*
 * Reads and writes mini event records as JSON text in the status database. EventParam converts
 * itself both ways, and the functions of MiniEventDB wrap single SQL statements around that text.
 * CreateTable has to run before the rest, which expects the table to exist.
 */
#include "story/minievents/MiniEventDB.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/time/UnixTime.h"

using nlohmann::ordered_json;

std::string MiniEventDB::EventParam::ToJson() const {
    ordered_json j;
    j["version"] = version;
    j["scenario"] = static_cast<int>(scenario);
    j["state"] = static_cast<int>(state);
    j["seed"] = seed;
    j["expireTime"] = expireTime;
    return j.dump();
}

// Broken JSON or a missing key throws, while extra keys are ignored. The two enumerations are cast
// from their numbers without a check against the known values.
MiniEventDB::EventParam MiniEventDB::EventParam::FromJson(std::string_view json) {
    const ordered_json j = ordered_json::parse(json);
    EventParam param;
    param.version = j.at("version").get<std::int32_t>();
    param.scenario = static_cast<MiniEventManager::Scenario>(j.at("scenario").get<int>());
    param.state = static_cast<MiniEventManager::State>(j.at("state").get<int>());
    param.seed = j.at("seed").get<std::int32_t>();
    param.expireTime = j.at("expireTime").get<std::int32_t>();
    return param;
}

std::string MiniEventDB::DBPath() {
    return DBHelper::StatusDBPath();
}

void MiniEventDB::CreateTable() {
    // Both statements say "if not exists", so repeating the call does no harm; the index needs the
    // table first.
    DBHelper::ExeQuery(DBPath(), CreateTableQuery);
    DBHelper::ExeQuery(DBPath(), CreateIndexQuery);
}

bool MiniEventDB::HasRecord(std::int64_t id) {
    return !DBHelper::Read(DBPath(), "select id from mini_event where id = ?", {id}).empty();
}

MiniEventDB::EventParam MiniEventDB::Load(std::int64_t id) {
    // The empty record has seed 0 and scenario none, which lets an event without a row still be
    // started.
    if (id == -1) return EventParam{};
    const std::vector<std::string> cells = DBHelper::Read(DBPath(), "select json from mini_event where id = ?", {id});
    if (cells.empty()) throw std::runtime_error("no mini event has the id " + std::to_string(id));
    return EventParam::FromJson(cells.front());
}

std::vector<MiniEventDB::EventParam> MiniEventDB::LoadAll() {
    std::vector<EventParam> params;
    for (const std::string& json : DBHelper::Read(DBPath(), "select json from mini_event"))
        params.push_back(EventParam::FromJson(json));
    return params;
}

std::pair<std::vector<std::int64_t>, std::vector<MiniEventDB::EventParam>> MiniEventDB::LoadAllWithID() {
    std::pair<std::vector<std::int64_t>, std::vector<EventParam>> rows;
    const std::vector<std::string> cells = DBHelper::Read(DBPath(), "select id, json from mini_event");
    // Read returns the cells of all rows in one flat list: id, json, id, json. Two rows are four
    // cells, visited at i = 0 and 2, and both result lists keep the same index for a row.
    for (std::size_t i = 0; i + 1 < cells.size(); i += 2) {
        rows.first.push_back(std::stoll(cells[i]));
        rows.second.push_back(EventParam::FromJson(cells[i + 1]));
    }
    return rows;
}

std::int64_t MiniEventDB::Insert(const EventParam& param) {
    return DBHelper::Insert(DBPath(), "insert into mini_event (json) values (?)", {param.ToJson()});
}

// On the insert path the given id is dropped: the database assigns its own and the caller is not
// told it. Use Insert where the new id matters.
void MiniEventDB::Save(const EventParam& param, std::int64_t id) {
    if (id != -1 && HasRecord(id))
        DBHelper::ExeQuery(DBPath(), "update mini_event set json = ? where id = ?", {param.ToJson(), id});
    else
        Insert(param);
}

bool MiniEventDB::Delete(std::int64_t id, bool checkEixst) {
    // Without the check the result is true even if there was no row to delete.
    if (checkEixst && !HasRecord(id)) return false;
    DBHelper::ExeQuery(DBPath(), "delete from mini_event where id = ?", {id});
    return true;
}

void MiniEventDB::DeleteExpiredEvents() {
    const auto [ids, params] = LoadAllWithID();
    const std::int64_t now = UnixTime::Now();
    // The ids were just read from the table, so Delete is spared its lookup. All records are
    // measured against the one time taken above.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (params[i].IsExpired(now)) Delete(ids[i], false);
}
