/*
 * Turns rows of the recipe table into RecipeInfo values, each call querying the database anew
 * since nothing is cached here. Both list queries go through ReadRows and differ only in their
 * where clause. StoreFlag alone writes, and it writes to the flags rather than the catalogue.
 */
#include "items/recipes/RecipeCatalog.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"

namespace Quarn::Item {
namespace {

// The column order fixes the cell offsets used in ReadRows, so both change together, along with
// kCellsPerRow.
constexpr std::string_view kColumns = "select name, type, method, require_flag, require_item_json from recipe";
constexpr std::size_t kCellsPerRow = 5;

std::vector<RecipeInfo> ReadRows(std::string_view where, int level, bool exactLevel) {
    const auto cells =
        DBHelper::Read(DBHelper::RecipeCatalogPath(), std::string(kColumns) + std::string(where), {level});
    std::vector<RecipeInfo> rows;
    if (cells.size() < kCellsPerRow) return rows;
    // The cells come as one flat list, so 10 cells make two rows, starting at 0 and 5.
    // require_level is not among them: an exact query fills it from its argument, the other leaves
    // 0.
    for (std::size_t i = 0; i + kCellsPerRow <= cells.size(); i += kCellsPerRow)
        rows.push_back(
            RecipeInfo{cells[i], cells[i + 1], cells[i + 2], exactLevel ? level : 0, cells[i + 3], cells[i + 4]});
    return rows;
}

}  // namespace

std::vector<RecipeInfo> RecipeCatalog::RecipesUpToLevel(int level) {
    return ReadRows(" where require_level <= ?", level, false);
}

std::vector<RecipeInfo> RecipeCatalog::GetRecipeInfosAtLevel(int level) {
    return ReadRows(" where require_level = ?", level, true);
}

int RecipeCatalog::CountNewRecipeAtLevel(int level) {
    return static_cast<int>(
        DBHelper::Count(DBHelper::RecipeCatalogPath(), "select count(*) from recipe where require_level = ?", {level}));
}

std::optional<std::string> RecipeCatalog::TypeOf(std::string_view recipeName) {
    const auto cells = DBHelper::Read(DBHelper::RecipeCatalogPath(), "select type from recipe where name = ?",
                                      {std::string(recipeName)});
    if (cells.empty()) return std::nullopt;
    return cells.front();
}

std::vector<std::pair<std::string, int>> RecipeCatalog::ParseRequireItems(std::string_view json) {
    // The ordered JSON type keeps the ingredients as written; plain nlohmann::json would sort them
    // by name. A count that is no number throws too.
    const auto parsed = nlohmann::ordered_json::parse(json);
    if (!parsed.is_object()) throw std::invalid_argument("a recipe's items are no JSON object");
    std::vector<std::pair<std::string, int>> items;
    for (const auto& [name, count] : parsed.items())
        items.emplace_back(name, static_cast<int>(count.get<std::int64_t>()));
    return items;
}

void RecipeCatalog::StoreFlag(std::string_view recipeName) {
    Flag::UpdateOrInsertValue(recipeName, 1);
}

}  // namespace Quarn::Item
