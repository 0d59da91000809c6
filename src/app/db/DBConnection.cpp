#include "app/db/DBConnection.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>
#include <mutex>

#include "app/db/DBHelper.h"

namespace {

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

void Bind(sqlite3_stmt* statement, int index, const DBValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                sqlite3_bind_null(statement, index);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                sqlite3_bind_int64(statement, index, v);
            else if constexpr (std::is_same_v<T, double>)
                sqlite3_bind_double(statement, index, v);
            else
                sqlite3_bind_text(statement, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        },
        value.Value());
}

// Statements in messages are cut short: a long insert says nothing more for its tail.
std::string_view Shortened(std::string_view sql) {
    constexpr std::size_t kMaxShown = 160;
    return sql.size() > kMaxShown ? sql.substr(0, kMaxShown) : sql;
}

std::mutex diskFullMutex;
std::function<void()> diskFullHandler;

std::function<void()> DiskFullHandler() {
    std::lock_guard lock(diskFullMutex);
    return diskFullHandler;
}

}  // namespace

void DBConnection::SetDiskFullHandler(std::function<void()> handler) {
    std::lock_guard lock(diskFullMutex);
    diskFullHandler = std::move(handler);
}

int DBRow::Columns() const {
    return sqlite3_column_count(statement_);
}

std::string DBRow::Text(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return std::to_string(sqlite3_column_int64(statement_, column));
        case SQLITE_FLOAT:
            // The shortest text that reads back as the same number, with a point whatever the locale.
            return fmt::format("{}", sqlite3_column_double(statement_, column));
        default: {
            const void* bytes = sqlite3_column_blob(statement_, column);
            int size = sqlite3_column_bytes(statement_, column);
            return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string();
        }
    }
}

bool DBRow::IsInteger(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

bool DBRow::IsText(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_TEXT;
}

std::int64_t DBRow::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

DBConnection::DBConnection(const std::string& connectionText) : file_(DBHelper::GetDBFilePath(connectionText)) {
    // A plain path, not a URI: a '?' or '#' in the data folder's path is part of a folder name.
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DBError(fmt::format("database {}: cannot open it ({})", file_, message));
    }
}

DBConnection::~DBConnection() {
    Rollback();
    sqlite3_close_v2(db_);
}

void DBConnection::Fail(int code, std::string_view sql) const {
    int primary = code & 0xff;
    std::string message = sqlite3_errmsg(db_);
    if (primary == SQLITE_FULL) {
        if (auto handler = DiskFullHandler()) {
            try {
                handler();
            } catch (...) {
            }
        }
        throw DBDiskFullError(fmt::format("database {}: the disk is full, nothing of the change was stored (in \"{}\")",
                                          file_, Shortened(sql)));
    }
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        throw DBError(fmt::format("database file {} is damaged ({}); it has been left as it is", file_, message));
    throw DBError(fmt::format("database {}: {} (in \"{}\")", file_, message, Shortened(sql)));
}

void DBConnection::Run(std::string_view sql, std::span<const DBValue> params,
                       const std::function<void(const DBRow&)>& onRow) {
    const char* next = sql.data();
    const char* end = sql.data() + sql.size();
    std::size_t bound = 0;
    while (next < end) {
        sqlite3_stmt* raw = nullptr;
        const char* rest = nullptr;
        int rc = sqlite3_prepare_v2(db_, next, static_cast<int>(end - next), &raw, &rest);
        if (rc != SQLITE_OK) Fail(rc, sql);
        StatementHandle statement(raw);
        next = rest;
        if (!raw) continue;  // only blanks or a comment were left

        auto wanted = static_cast<std::size_t>(sqlite3_bind_parameter_count(raw));
        if (bound + wanted > params.size())
            throw DBError(fmt::format("database {}: \"{}\" has more parameters than the {} values given", file_,
                                      Shortened(sql), params.size()));
        for (std::size_t i = 0; i < wanted; ++i) Bind(raw, static_cast<int>(i + 1), params[bound++]);

        while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
            if (onRow) onRow(DBRow(raw));
        if (rc != SQLITE_DONE) Fail(rc, sql);
    }
    if (bound != params.size())
        throw DBError(fmt::format("database {}: \"{}\" has {} parameters but {} values were given", file_,
                                  Shortened(sql), bound, params.size()));
}

std::int64_t DBConnection::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

void DBConnection::Begin() {
    Run("begin", {}, {});
    inTransaction_ = true;
}

void DBConnection::Commit() {
    Run("commit", {}, {});
    inTransaction_ = false;
}

void DBConnection::Rollback() noexcept {
    if (!inTransaction_) return;
    inTransaction_ = false;
    // SQLite may already have rolled back by itself (a full disk); then there is nothing left to undo.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "rollback", nullptr, nullptr, nullptr);
}
