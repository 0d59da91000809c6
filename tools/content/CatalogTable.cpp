/*
 * Reads the YAML entries of a catalogue folder, and packs rows into a one-table SQLite database
 * that is returned as bytes. Faulty entries go to the build's report and make the read give false,
 * while SQLite failures are thrown as runtime_error, which Build catches and reports under the
 * step's name. The two halves share no state: a caller keeps the rows between them and binds them
 * by index.
 */
#include "CatalogTable.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/io/Files.h"

namespace Content {
namespace {

// Runs statements on the scratch database, failing with SQLite's message.
class Scratch {
  public:
    Scratch(const std::filesystem::path& file, std::string_view what) : what_(what) {
        if (sqlite3_open(file.string().c_str(), &db_) != SQLITE_OK) Fail("open");
    }
    ~Scratch() { sqlite3_close(db_); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    void Run(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
    }
    sqlite3* Db() const { return db_; }
    [[noreturn]] void Fail(std::string_view where) const {
        throw std::runtime_error(fmt::format("{}: {}: {}", what_, where, sqlite3_errmsg(db_)));
    }

  private:
    sqlite3* db_ = nullptr;
    std::string_view what_;
};

}  // namespace

bool IsCatalogName(std::string_view name) {
    if (name.empty() || name[0] == '-') return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
}

std::optional<long long> WholeNumber(std::string_view text) {
    double value = 0;
    if (!YAML::convert<double>::decode(YAML::Node(std::string(text)), value)) return std::nullopt;
    // YAML also reads .inf and .nan, which the finite test refuses; 3.5 fails the floor test. The
    // range is symmetric, so -2147483648 is refused too.
    if (!std::isfinite(value) || value != std::floor(value) || std::fabs(value) > 2147483647.0) return std::nullopt;
    return static_cast<long long>(value);
}

bool ReadCatalogEntries(BuildContext& context, std::string_view folder, const std::function<void(Entry&)>& read) {
    const auto dir = context.ContentDir() / folder;
    if (!std::filesystem::is_directory(dir)) return false;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(dir))
        if (item.is_regular_file() && item.path().extension() == ".yaml") files.push_back(item.path());
    std::sort(files.begin(), files.end());
    // Only problems added from here on count, so an earlier step's faults do not hold back this
    // catalogue: 2 lines before and 3 after gives false.
    const std::size_t problemsBefore = context.Problems().Lines().size();
    for (const auto& file : files) {
        context.Consume(file);
        ForEachEntry(context.Problems(), context.Shown(file), file, read);
    }
    return context.Problems().Lines().size() == problemsBefore;
}

std::string SingleTableDatabase(std::string_view what, const std::filesystem::path& scratch, const char* createTable,
                                const char* insertRow, std::size_t rowCount,
                                const std::function<std::string_view(sqlite3_stmt*, std::size_t index)>& bindRow) {
    std::error_code ignored;
    // A run that threw may have left its file behind, and creating the same table in it again
    // would fail.
    std::filesystem::remove(scratch, ignored);
    {
        Scratch db(scratch, what);
        db.Run("PRAGMA journal_mode=OFF");
        db.Run(createTable);
        db.Run("BEGIN");
        sqlite3_stmt* insert = nullptr;
        if (sqlite3_prepare_v2(db.Db(), insertRow, -1, &insert, nullptr) != SQLITE_OK) db.Fail("insert");
        for (std::size_t i = 0; i < rowCount; ++i) {
            // A statement must be reset before it is bound again. Reset keeps the old bindings, so
            // bindRow has to set every value, or the previous row's value stays.
            sqlite3_reset(insert);
            sqlite3_bind_int(insert, 1, static_cast<int>(i + 1));
            const std::string_view name = bindRow(insert, i);
            if (sqlite3_step(insert) != SQLITE_DONE) {
                // Fail throws, so the statement is finalized first; sqlite3_close refuses a
                // connection that still has one open.
                sqlite3_finalize(insert);
                db.Fail(name);
            }
        }
        sqlite3_finalize(insert);
        db.Run("COMMIT");
    }
    // Read only once the block above has closed the database.
    std::string bytes = Engine::Files::Read(scratch);
    std::filesystem::remove(scratch, ignored);
    return bytes;
}

}  // namespace Content
