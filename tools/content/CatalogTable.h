#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "BuildStep.h"

struct sqlite3_stmt;

namespace Content {

// What the item and recipe catalogues share: entries named like files, read from one folder of YAML files, and
// written as one read-only SQLite table.

// A name of letters, digits, '_' and '-', not starting with '-'.
bool IsCatalogName(std::string_view name);

// A whole number in the 32-bit range, written as any number YAML reads ("3", "3.0", "3e0").
std::optional<long long> WholeNumber(std::string_view text);

// Reads the entries of the .yaml files in the content folder `folder`, files by name, then entries in order: the
// order the catalogue's rows keep. False when the folder is missing or an entry raised a problem, so that a faulty
// catalogue is never written and the game keeps the last good one.
bool ReadCatalogEntries(BuildContext& context, std::string_view folder, const std::function<void(Entry&)>& read);

// The bytes of a database holding one table, built on a scratch file that is removed again. `createTable` makes the
// table, `insertRow` adds a row whose first parameter is its id, counting from 1; `bindRow` binds the other values of
// row `index` and gives the row's name for messages. `what` names the catalogue in errors.
std::string SingleTableDatabase(std::string_view what, const std::filesystem::path& scratch, const char* createTable,
                                const char* insertRow, std::size_t rowCount,
                                const std::function<std::string_view(sqlite3_stmt*, std::size_t index)>& bindRow);

}  // namespace Content
