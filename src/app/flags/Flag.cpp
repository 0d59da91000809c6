/*
 * Stores named integers as rows of the flag table, each call going through DBHelper to the status
 * database. Values come back as text and pass through ParseFlagValue, which rejects what does not
 * fit an int. Calls that belong together need a DBTransaction around them, which the nested reads
 * and writes then join.
 */
#include "app/flags/Flag.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "platform/core/Log.h"

namespace {

// "2147483648" is out of range and NULL arrives as "", so both throw. This happens after Read has
// returned and so does not spoil an open scope.
int ParseFlagValue(std::string_view name, const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw std::runtime_error("flag " + std::string(name) + " holds '" + text + "', not a 32-bit integer");
    return value;
}

std::optional<int> Find(std::string_view name) {
    auto cells = DBHelper::Read(DBHelper::StatusDBPath(), "select flag from flag where name = ? order by id", {name});
    if (cells.empty()) return std::nullopt;
    return ParseFlagValue(name, cells.front());
}

}  // namespace

// Only the row's presence counts: a flag holding 0, or even an unreadable value, is there.
bool Flag::Check(std::string_view name) {
    return !DBHelper::Read(DBHelper::StatusDBPath(), "select flag from flag where name = ?", {name}).empty();
}

int Flag::TryGetValue(std::string_view name, int defaultValue) {
    return Find(name).value_or(defaultValue);
}

int Flag::GetValue(std::string_view name) {
    if (auto value = Find(name)) return *value;
    throw std::runtime_error("There is no record name=" + std::string(name));
}

void Flag::UpdateOrInsertValue(std::string_view name, int value) {
    // The table has no unique constraint on name, so an insert without this test would add a
    // second row.
    if (Check(name))
        UpdateValue(name, value);
    else
        InsertValue(name, value);
}

void Flag::UpdateValue(std::string_view name, int value) {
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "update flag set flag = ? where name = ?", {value, name});
}

void Flag::InsertValue(std::string_view name, int value) {
    CreateFlag(name, value);
}

void Flag::CreateFlag(std::string_view name, int value) {
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "insert into flag (name, flag) values (?, ?)", {name, value});
}

int Flag::Add(std::string_view name, int amount) {
    int old = TryGetValue(name, 0);
    int sum = 0;
    // With 2147483647 stored, adding 1 writes nothing and returns 2147483647.
    if (__builtin_add_overflow(old, amount, &sum)) {
        Engine::Log::Error("OverFlow at Flag");
        return old;
    }
    UpdateOrInsertValue(name, sum);
    return sum;
}

void Flag::Delete(std::string_view name) {
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "delete from flag where name = ?", {name});
}

// One matching row with an unreadable value makes the whole call throw, even if it is a repeated
// name.
std::map<std::string, int> Flag::GetDictByLike(std::string_view pattern) {
    auto rows = DBHelper::Read(DBHelper::StatusDBPath(), "select name, flag from flag where name like ? order by id",
                               {pattern}, 2);
    std::map<std::string, int> flags;
    // A name stored twice keeps its first row, as the single reads do.
    for (auto& row : rows) flags.try_emplace(row[0], ParseFlagValue(row[0], row[1]));
    return flags;
}
