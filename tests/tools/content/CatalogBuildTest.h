#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BuildStep.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"

namespace Content {

// Every cell of a query on a built catalogue. Typed cells say how SQLite holds them ("i:7", "t:text", "r:1.5");
// plain ones are the text alone. A NULL is "null" either way.
inline std::vector<std::vector<std::string>> QueryCatalogue(const std::filesystem::path& file, const char* sql,
                                                            bool typed) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    std::vector<std::vector<std::string>> rows;
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const int type = sqlite3_column_type(statement, i);
            if (type == SQLITE_NULL) {
                row.push_back("null");
                continue;
            }
            const std::string text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            if (!typed)
                row.push_back(text);
            else if (type == SQLITE_INTEGER)
                row.push_back("i:" + std::to_string(sqlite3_column_int64(statement, i)));
            else if (type == SQLITE_FLOAT)
                row.push_back("r:" + std::to_string(sqlite3_column_double(statement, i)));
            else
                row.push_back("t:" + text);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// A content folder in a fresh temporary folder, with a one-icon set installed beside it, built by every step.
class CatalogBuildTest : public testing::Test {
  protected:
    void SetUp() override {
        Put("../packages/@iconify-json/mono/icons.json",
            R"({"prefix": "mono", "icons": {"blade": {"body": "<path fill=\"currentColor\" d=\"M0 0h9\"/>"}}})");
    }
    std::filesystem::path content() const { return dir_ / "content"; }
    void Put(const std::string& name, const std::string& text) {
        Engine::Files::CreateFolder((content() / name).parent_path());
        Engine::Files::Replace(content() / name, text);
    }
    std::vector<std::string> BuildAll() {
        return Build(content(), dir_ / "out", dir_ / "packages", AllSteps()).Lines();
    }

    TempFolder dir_;
};

}  // namespace Content
