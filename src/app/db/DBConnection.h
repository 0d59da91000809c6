#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "app/db/DBValue.h"

struct sqlite3;
struct sqlite3_stmt;

// The cells of the row a statement stands on, as the database layer hands them out.
class DBRow {
  public:
    explicit DBRow(sqlite3_stmt* statement) : statement_(statement) {}
    int Columns() const;
    // Integers and reals as decimal text (the same in every locale), texts as they are, NULL as "".
    std::string Text(int column) const;
    bool IsInteger(int column) const;
    bool IsText(int column) const;
    std::int64_t Integer(int column) const;

  private:
    sqlite3_stmt* statement_;
};

// A change that the disk had no room for. SQLite has undone the whole of it: what was stored before stays as it was.
class DBDiskFullError final : public DBError {
  public:
    using DBError::DBError;
};

// One open database file. SQLite creates the file when it is missing; a file that is there but is no database is
// reported as damaged and left as it is. Closing rolls back a transaction that was not committed. The files written
// are kept in write-ahead mode, and a closed connection stays open for the next one on the same file (see
// DBConnection.cpp): whatever copies, replaces or removes a database file goes through Release or RemoveFile first.
class DBConnection {
  public:
    explicit DBConnection(const std::string& connectionText);
    ~DBConnection();
    DBConnection(const DBConnection&) = delete;
    DBConnection& operator=(const DBConnection&) = delete;

    const std::string& File() const { return file_; }

    // Runs every statement of the text in order, binding the parameters to their "?" in order of appearance, and
    // hands each result row to onRow (which may be empty).
    void Run(std::string_view sql, std::span<const DBValue> params, const std::function<void(const DBRow&)>& onRow);
    std::int64_t LastInsertRowId() const;

    void Begin();
    void Commit();
    // Never throws: it runs on the way out of a failure.
    void Rollback() noexcept;

    // Told of each change that the disk had no room for, on the thread that tried it, before the DBDiskFullError is
    // thrown; an empty handler removes it, and what the handler throws is dropped.
    static void SetDiskFullHandler(std::function<void()> handler);

    // Closes the idle connection of a file, which folds its log back into it when no other connection is open: its
    // bytes on disk are then the whole database.
    static void Release(const std::filesystem::path& file);
    // Removes a database file with its log, its index and its journal, closing its idle connection first.
    static void RemoveFile(const std::filesystem::path& file);
    bool InTransaction() const { return inTransaction_; }

  private:
    [[noreturn]] void Fail(int code, std::string_view sql) const;
    std::string file_;
    sqlite3* db_ = nullptr;
    bool inTransaction_ = false;
    bool logged_ = false;
    // The file it opened, as the file system names it (device, inode): an idle connection is only handed out again
    // while the file at its path is still this one.
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
};
