#include "app/db/DBConnection.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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

// Connections that finished their call stay open here for the next one on the same file. Reopening a database costs
// its schema read, and in write-ahead mode an open connection keeps the log's index alive: were the last connection
// closed after each call, the log would be folded back into the database file (waiting for the disk twice) every
// time. One idle connection per file, the oldest closed first when there are more files than kMaxIdle.
struct IdleConnection {
    std::string file;
    sqlite3* db = nullptr;
    dev_t device = 0;
    ino_t inode = 0;
    bool logged = false;  // switched to write-ahead logging
};

constexpr std::size_t kMaxIdle = 16;
std::mutex idleMutex;

struct IdleConnections {
    std::vector<IdleConnection> list;
    // At exit each is closed: the last connection of a file folds its log back and removes it.
    ~IdleConnections() {
        for (IdleConnection& idle : list) sqlite3_close_v2(idle.db);
    }
};

IdleConnections& Idle() {
    static IdleConnections idle;
    return idle;
}

bool Identify(const std::string& file, dev_t& device, ino_t& inode) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return false;
    device = info.st_dev;
    inode = info.st_ino;
    return true;
}

// The idle connection of the file, when the file at that path is still the one it has open; one whose file was
// removed or replaced behind its back is closed first, before anything opens the new file.
sqlite3* TakeIdle(const std::string& file, bool& logged, dev_t& device, ino_t& inode) {
    sqlite3* stale = nullptr;
    sqlite3* found = nullptr;
    {
        std::lock_guard lock(idleMutex);
        auto& list = Idle().list;
        auto it = std::find_if(list.begin(), list.end(), [&](const IdleConnection& c) { return c.file == file; });
        if (it == list.end()) return nullptr;
        if (Identify(file, device, inode) && device == it->device && inode == it->inode) {
            found = it->db;
            logged = it->logged;
        } else {
            stale = it->db;
        }
        list.erase(it);
    }
    if (stale) {
        // SQLite leaves the log of a file that was moved away as it is, and would read it as part of the new file:
        // it belongs to the old one, and goes with it.
        sqlite3_close_v2(stale);
        std::error_code ec;
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file + suffix, ec);
    }
    return found;
}

// Keeps a connection for the next call, or closes it when it cannot be kept: in a transaction, or opened on a file
// that is no longer the one at its path.
void Park(const std::string& file, sqlite3* db, bool logged, dev_t device, ino_t inode) {
    IdleConnection idle{file, db, device, inode, logged};
    sqlite3* closed = db;
    dev_t nowDevice = 0;
    ino_t nowInode = 0;
    if (sqlite3_get_autocommit(db) && Identify(file, nowDevice, nowInode) && nowDevice == device && nowInode == inode) {
        std::lock_guard lock(idleMutex);
        auto& list = Idle().list;
        auto it = std::find_if(list.begin(), list.end(), [&](const IdleConnection& c) { return c.file == file; });
        if (it == list.end()) {
            closed = nullptr;
            if (list.size() >= kMaxIdle) {
                closed = list.front().db;
                list.erase(list.begin());
            }
            list.push_back(idle);
        }
    }
    if (closed) sqlite3_close_v2(closed);
}

// Folding a log back into its database waits for the disk twice, so it is done here, on a thread of its own with a
// connection of its own, once a log has grown past kFoldPages pages; the game's thread goes on writing to the log
// meanwhile. A fold that fails (a full disk) leaves the log as it is, to be folded after a later commit.
constexpr int kFoldPages = 1000;
// The fold and the game's connections rarely need the same lock at once; then one waits for the other.
constexpr int kBusyMs = 2000;

class LogFolder {
  public:
    ~LogFolder() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Ask(std::string file) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_ || std::find(waiting_.begin(), waiting_.end(), file) != waiting_.end()) return;
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
            waiting_.push_back(std::move(file));
        }
        wake_.notify_all();
    }

  private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) return;  // a log left unfolded is read back whole by the next open
            std::string file = std::move(waiting_.front());
            waiting_.erase(waiting_.begin());
            lock.unlock();
            sqlite3* db = nullptr;
            // No CREATE: a file removed meanwhile is not made again.
            if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
                // Closing it never folds nor removes the log: that would lock the game's connections out.
                sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                sqlite3_busy_timeout(db, kBusyMs);
                sqlite3_exec(db, "pragma synchronous = normal", nullptr, nullptr, nullptr);
                sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            }
            sqlite3_close_v2(db);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::string> waiting_;
    bool stopping_ = false;
    std::thread thread_;
};

LogFolder& Folder() {
    static LogFolder folder;
    return folder;
}

int AfterCommit(void*, sqlite3* db, const char* schema, int pages) {
    if (pages >= kFoldPages)
        if (const char* file = sqlite3_db_filename(db, schema); file && *file) Folder().Ask(file);
    return SQLITE_OK;
}

// Write-ahead logging, with the log flushed to the disk only when it is folded back into the database (by LogFolder,
// or by the last connection of a file as it closes). A commit
// then waits for no disk: it is written to the log file, which the operating system holds for the process, so a
// killed process loses nothing it committed and the next open replays the log. Only a power cut can lose the last
// commits before a fold, and never damages the file. Where the log cannot be set up (a disk that is full at the first
// open), the file keeps its rollback journal with full syncs, as safe as before. Set before the first write of a
// connection: a file that is only read (a catalogue, the shipped content) is left as it is.
void Configure(sqlite3* db) {
    std::string mode;
    sqlite3_exec(
        db, "pragma journal_mode = wal",
        [](void* out, int columns, char** values, char**) {
            if (columns > 0 && values[0]) *static_cast<std::string*>(out) = values[0];
            return 0;
        },
        &mode, nullptr);
    if (mode != "wal") return;
    sqlite3_exec(db, "pragma synchronous = normal", nullptr, nullptr, nullptr);
    // In place of the fold that SQLite would make inside a commit.
    sqlite3_wal_hook(db, AfterCommit, nullptr);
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
    dev_t device = 0;
    ino_t inode = 0;
    db_ = TakeIdle(file_, logged_, device, inode);
    if (db_) {
        device_ = device;
        inode_ = inode;
        return;
    }
    // A plain path, not a URI: a '?' or '#' in the data folder's path is part of a folder name.
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DBError(fmt::format("database {}: cannot open it ({})", file_, message));
    }
    sqlite3_busy_timeout(db_, kBusyMs);
    if (Identify(file_, device, inode)) {
        device_ = device;
        inode_ = inode;
    }
}

DBConnection::~DBConnection() {
    Rollback();
    Park(file_, db_, logged_, static_cast<dev_t>(device_), static_cast<ino_t>(inode_));
}

void DBConnection::Release(const std::filesystem::path& file) {
    bool logged = false;
    dev_t device = 0;
    ino_t inode = 0;
    sqlite3* db = TakeIdle(file.string(), logged, device, inode);
    if (db) sqlite3_close_v2(db);
}

void DBConnection::RemoveFile(const std::filesystem::path& file) {
    Release(file);
    // The log and its index first: left behind, they would be read as part of a new file of the same name.
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) std::filesystem::remove(file.string() + suffix, ec);
    std::filesystem::remove(file, ec);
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
    if (!logged_) {
        Configure(db_);
        logged_ = true;
    }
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
