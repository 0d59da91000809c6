/*
 * Holds the SQL for reading and writing the intstatus table by name. Values come back from the
 * database as text and are parsed strictly, so a malformed one raises an error instead of passing
 * as a number.
 */
#include "app/status/IntStatusTable.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "app/db/DBHelper.h"
#include "app/status/SQLiteIntStatusRepository.h"

namespace IntStatusTable {

namespace {

int ParseValue(std::string_view name, const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit: "12a" yields 12 with end before
    // the "a", which the end check rejects. A number too large for int is reported through ec.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw std::runtime_error("status " + std::string(name) + " holds '" + text + "', not a 32-bit integer");
    return value;
}

}  // namespace

int LoadOrInsert(std::string_view name, int defaultValue, const char* duplicateMessage) {
    const std::string db = DBHelper::StatusDBPath();
    auto cells = DBHelper::Read(db, "select value from intstatus where name = ?", {name});
    if (cells.size() >= 2) throw std::runtime_error(duplicateMessage);
    if (cells.size() == 1) return ParseValue(name, cells.front());
    Insert(name, defaultValue);
    return defaultValue;
}

bool HasRecord(std::string_view name) {
    // Looks only for a row and does not parse it, so a malformed value still counts as a record.
    return !DBHelper::Read(DBHelper::StatusDBPath(), "select value from intstatus where name = ?", {name}).empty();
}

void Update(std::string_view name, int value) {
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "update intstatus set value = ? where name = ?", {value, name});
}

void Insert(std::string_view name, int value) {
    // The table has no unique constraint on name, so inserting a name twice adds a second row and
    // the next LoadOrInsert throws. Callers check for a row first.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "insert into intstatus (name, value) values (?, ?)", {name, value});
}

void CreateTable() {
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), Quarn::Models::IntStatus::SQLiteIntStatusRepository::CreateTableQuery);
}

}  // namespace IntStatusTable
