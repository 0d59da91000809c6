/*
 * Turns a connection text and SQL into one complete call: get a connection, run the statements,
 * copy the result cells into strings or integers. The query methods all end up in WithConnection,
 * which borrows the open DBTransaction scope's connection or makes one of its own, so callers need
 * not know which. DeleteMapObjectRows opens a scope itself and lets its nested calls join it. The
 * catalogue copy works on whole files and runs no SQL.
 */
#include "app/db/DBHelper.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <optional>

#include "app/db/DBConnection.h"
#include "app/db/DBTransaction.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"

namespace {

// Runs f on the open scope's connection when there is one, else on a connection of its own, inside a transaction of
// its own when the call writes.
template <class F>
auto WithConnection(const std::string& db, bool writes, F&& f) {
    // Scopes are found by the exact connection text. Inside one, the writes flag plays no part:
    // the scope has begun the transaction and its Commit ends it.
    if (DBConnection* scoped = DBTransaction::ConnectionFor(db)) {
        try {
            return f(*scoped);
        } catch (...) {
            // A caller may catch the exception while the scope lives on; the mark makes the later
            // Commit refuse, so the statements that did succeed are not stored alone. Failed reads
            // count too.
            DBTransaction::Spoil(db);
            throw;
        }
    }
    DBConnection connection(db);
    if (!writes) return f(connection);
    // If f or Commit throws from here on, the connection's destructor rolls the transaction back.
    connection.Begin();
    if constexpr (std::is_void_v<decltype(f(connection))>) {
        f(connection);
        connection.Commit();
    } else {
        // The result waits until Commit has succeeded, so a caller never receives the id of a row
        // that was not stored.
        auto result = f(connection);
        connection.Commit();
        return result;
    }
}

// The whole text must be the number: "42" passes, while "42x", "+5", "" and anything beyond 64
// bits fail. Use value only after true, since "42x" still writes 42 to it.
bool ParseInt64(std::string_view text, std::int64_t& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string DBHelper::DbBasePath() {
    std::string folder = Engine::Paths::DataDir().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return std::string(DBPathPrefix) + folder;
}

std::string DBHelper::GenDBFullPath(std::string_view fileName) {
    return DbBasePath() + "/" + std::string(fileName);
}

// "URI=file:/data/map.sqlite" gives "/data/map.sqlite"; the prefix is compared case by case.
std::string DBHelper::GetDBFilePath(std::string_view connectionText) {
    if (!connectionText.starts_with(DBPathPrefix))
        throw DBError(fmt::format("'{}' is no database connection text", connectionText));
    return std::string(connectionText.substr(DBPathPrefix.size()));
}

// Row boundaries are lost: two rows of three columns give six strings. NULL and empty text both
// arrive as "".
std::vector<std::string> DBHelper::Read(const std::string& db, std::string_view query, std::vector<DBValue> params) {
    return WithConnection(db, false, [&](DBConnection& c) {
        std::vector<std::string> cells;
        c.Run(query, params, [&](const DBRow& row) {
            for (int i = 0, n = row.Columns(); i < n; ++i) cells.push_back(row.Text(i));
        });
        return cells;
    });
}

std::vector<std::vector<std::string>> DBHelper::Read(const std::string& db, std::string_view query,
                                                     std::vector<DBValue> params, int numField) {
    return WithConnection(db, false, [&](DBConnection& c) {
        std::vector<std::vector<std::string>> rows;
        // The column count is checked per row, so a wrong numField goes unnoticed while the query
        // finds no rows.
        c.Run(query, params, [&](const DBRow& row) {
            if (row.Columns() != numField)
                throw DBError(fmt::format("database {}: \"{}\" selects {} columns, not {}", c.File(), query,
                                          row.Columns(), numField));
            auto& cells = rows.emplace_back();
            cells.reserve(static_cast<std::size_t>(numField));
            for (int i = 0; i < numField; ++i) cells.push_back(row.Text(i));
        });
        return rows;
    });
}

void DBHelper::ExeQuery(const std::string& db, std::string_view query, std::vector<DBValue> params) {
    WithConnection(db, true, [&](DBConnection& c) { c.Run(query, params, {}); });
}

std::int64_t DBHelper::Insert(const std::string& db, std::string_view query, std::vector<DBValue> params) {
    return WithConnection(db, true, [&](DBConnection& c) {
        c.Run(query, params, {});
        // SQLite keeps the last row id per connection, so it is asked for here, before the
        // connection is given back.
        return c.LastInsertRowId();
    });
}

void DBHelper::MultipleInsert(const std::string& db, const std::vector<DBStatement>& statements) {
    WithConnection(db, true, [&](DBConnection& c) {
        // The first statement that throws ends the loop, and the surrounding transaction takes the
        // earlier ones back with it.
        for (const DBStatement& s : statements) c.Run(s.sql, s.params, {});
    });
}

std::int64_t DBHelper::Count(const std::string& db, std::string_view query, std::vector<DBValue> params) {
    return WithConnection(db, false, [&](DBConnection& c) {
        // Two variables tell apart "no row" (seen is false, result 0) and "a row without a usable
        // number" (first is empty, error). So count(*) over an empty table gives 0, but max(id)
        // over it yields one NULL row and throws.
        std::optional<std::int64_t> first;
        bool seen = false;
        c.Run(query, params, [&](const DBRow& row) {
            if (seen || row.Columns() == 0) return;
            seen = true;
            std::int64_t value = 0;
            if (row.IsInteger(0))
                first = row.Integer(0);
            else if (row.IsText(0) && ParseInt64(row.Text(0), value))
                first = value;
        });
        // A query without rows counts nothing; a first cell that is no whole number (NULL) is an error.
        if (!seen) return std::int64_t{0};
        if (!first)
            throw DBError(fmt::format("database {}: \"{}\" gave no whole number in its first cell", c.File(), query));
        return *first;
    });
}

bool DBHelper::HasTable(const std::string& db, std::string_view tableName) {
    // SQLite's = compares text by exact case here, so the name must be spelled as it was in the
    // create statement; views do not count.
    return Count(db, "select count(*) from sqlite_master where type = 'table' and name = ?", {tableName}) > 0;
}

std::vector<std::int64_t> DBHelper::DeleteMapObjectRows(std::string_view query, std::vector<DBValue> params) {
    const std::string db = MapDBPath();
    // Opened before the read, so that the select and the deletes see the same state; an exception
    // on the way undoes the deletes already made.
    DBTransaction tx(db);
    std::vector<std::int64_t> ids;
    // Read returns a flat list of cells, so the query must select the id column alone: a second
    // column would be taken for more ids to delete.
    for (const std::string& text : Read(db, query, std::move(params))) {
        std::int64_t id = 0;
        if (!ParseInt64(text, id)) throw DBError(fmt::format("map object id '{}' is not a whole number", text));
        ids.push_back(id);
        ExeQuery(db, "delete from map_object where id = ?", {id});
    }
    // If a caller already holds a scope on the map database, this stores nothing yet; the outer
    // Commit decides.
    tx.Commit();
    return ids;
}

void DBHelper::CopyStreamingAssetsDB2Persitent(std::string_view fileName) {
    const auto source = Engine::Paths::ContentRoot() / std::string(fileName);
    if (!Engine::Files::Exists(source)) {
        Engine::Log::Error("コピー元のファイルが見つかりません");
        throw DBError(fmt::format("the shipped database {} is missing", source.string()));
    }
    // Its bytes are the whole database only once no connection holds part of it in a log.
    DBConnection::Release(source);
    // Reading and checking come before the data folder is touched, so a failure up to here leaves
    // the old copy in place.
    std::string bytes = Engine::Files::Read(source);
    // Every database file begins with this header; anything else would replace a good copy with rubbish.
    constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    if (!std::string_view(bytes).starts_with(kHeader))
        throw DBError(
            fmt::format("the shipped database {} is damaged; the copy in the data folder was kept", source.string()));
    // A catalogue is only read, so its log holds nothing; left beside the new copy it would be read as part of it.
    const auto copy = Engine::Paths::DataDir() / std::string(fileName);
    // Must come before the side files are removed, as an idle connection could still be using
    // them.
    DBConnection::Release(copy);
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(copy.string() + suffix, ec);
    Engine::Files::Replace(copy, bytes);
}
