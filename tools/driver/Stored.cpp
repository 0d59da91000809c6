#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/db/DBHelper.h"
#include "tools/driver/Answer.h"
#include "tools/driver/ScriptRunner.h"

namespace Driver {

// Every database of the data folder, its own and the fields' in folders below it, checked whole, and the items that
// all their storage tables hold together (the bag, the house storage, the fields' storages), counted by name.
std::string ScriptRunner::Stored() {
    using json = nlohmann::ordered_json;
    namespace fs = std::filesystem;
    const fs::path folder = DBHelper::GetDBFilePath(DBHelper::DbBasePath());
    std::map<std::string, std::string> files;  // relative path -> connection text, in name order
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".sqlite")
            files[fs::relative(it->path(), folder).generic_string()] =
                std::string(DBHelper::DBPathPrefix) + it->path().string();
    if (ec) return ErrorAnswer("cannot list the data folder: " + ec.message());

    std::map<std::string, std::int64_t> items;
    json damaged = json::object();
    for (const auto& [name, db] : files) {
        std::vector<std::string> report;
        try {
            report = DBHelper::Read(db, "pragma integrity_check");
        } catch (const std::exception& e) {
            damaged[name] = e.what();
            continue;
        }
        if (report.size() != 1 || report[0] != "ok") {
            std::string all;
            for (const auto& line : report) all += (all.empty() ? "" : "; ") + line;
            damaged[name] = all;
            continue;
        }
        if (!DBHelper::HasTable(db, "storage")) continue;
        for (const auto& row : DBHelper::Read(db, "select name, sum(num) from storage group by name", {}, 2))
            items[row[0]] += std::stoll(row[1]);
    }
    if (!damaged.empty()) return ErrorAnswer("damaged databases: " + damaged.dump());
    json counted = json::object();
    for (const auto& [name, count] : items)
        if (count != 0) counted[name] = count;
    return OkAnswer(json{{"databases", files.size()}, {"items", counted}});
}

}  // namespace Driver
