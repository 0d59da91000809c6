/*
 * Checks the recipe entries and packs the good ones into a SQLite file with one table. Run has
 * ReadRecipe called for the entries; it fills a RecipeRow, ties the recipe to items, flags and
 * terms through the context's names, and appends the row to rows_ if nothing was wrong.
 * RecipeDatabase turns rows_ into the bytes that Run writes. The ingredients are not columns of
 * their own but one JSON object, which the alchemy's two extra numbers share.
 */
#include "RecipeCatalogStep.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "CatalogTable.h"
#include "TermsStep.h"
#include "platform/io/Files.h"
#include "player/PlayerEXP.h"

namespace Content {
namespace {

constexpr std::string_view kMethods[] = {"workbench", "alchemy", "cooking", "big_craft"};
// The alchemy's energy cost and crafting time share the JSON of the ingredients under these keys.
constexpr std::string_view kAlchemyKeys[] = {"mme", "sec"};
// Flags whose recipes come in numbered steps; the window names a step by the name's last character.
constexpr std::string_view kSteppedFlags[] = {"add_inventory", "add_house_storage"};
// What the window calls each stepped flag, and how its detail reads.
constexpr std::string_view kSteppedTitles[] = {"Recipe/additional_inventory", "Recipe/additional_hosue_storage"};
// The mana provider is made by the game, not read from the item catalogue, yet it can be crafted.
constexpr std::string_view kMadeByName[] = {"mme_provider"};

// A list or a map has no scalar text to parse, so it gives no value, like a text that is no whole
// number.
std::optional<long long> WholeNumberIn(const YAML::Node& node) {
    return node.IsScalar() ? WholeNumber(node.Scalar()) : std::nullopt;
}

}  // namespace

// The id, parameter 1, stays unbound, and SQLite assigns it on insertion. The texts are bound
// without a copy, so the rows must stay unchanged while the database is built.
std::string RecipeDatabase(const std::vector<RecipeRow>& rows, const std::filesystem::path& scratch) {
    return SingleTableDatabase(
        "recipe catalogue", scratch,
        "CREATE TABLE recipe (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, type TEXT NOT NULL, "
        "method TEXT NOT NULL, require_flag TEXT NOT NULL, require_item_json TEXT NOT NULL, "
        "require_level INTEGER NOT NULL)",
        "INSERT INTO recipe VALUES (?,?,?,?,?,?,?)", rows.size(), [&rows](sqlite3_stmt* insert, std::size_t i) {
            const RecipeRow& row = rows[i];
            sqlite3_bind_text(insert, 2, row.name.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, row.type.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, row.method.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 5, row.requireFlag.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 6, row.requireItemJson.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 7, row.requireLevel);
            return std::string_view(row.name);
        });
}

void RecipeCatalogStep::ReadRecipe(BuildContext& context, Entry& entry) {
    const std::string& name = entry.Name();
    if (!IsCatalogName(name)) {
        entry.Problem("a recipe name may hold only letters, digits, '_' and '-'");
        return;
    }
    // Declared before the fields are checked, so a recipe that fails below is still registered by
    // name.
    context.Names().Declare(context.Problems(), "recipe", name, entry.Where());
    RecipeRow row;
    row.name = name;
    bool good = true;

    row.type = entry.Text("type", false).value_or("item");
    if (row.type != "item" && row.type != "flag") {
        entry.Problem(fmt::format("field 'type' must be 'item' or 'flag', not '{}'", row.type));
        good = false;
    }
    const std::string method = entry.Text("method", false).value_or("workbench");
    if (std::find(std::begin(kMethods), std::end(kMethods), method) == std::end(kMethods)) {
        entry.Problem(fmt::format("field 'method' must be workbench, alchemy, cooking or big_craft, not '{}'", method));
        good = false;
    }
    // The workbench is stored as an empty text. The entry's own wording stays in 'method', which
    // the alchemy check further down compares with.
    row.method = method == "workbench" ? std::string() : method;

    if (row.type == "flag") {
        if (!row.method.empty()) {
            entry.Problem("a flag recipe is made at the workbench only");
            good = false;
        }
        // Makes the flag available to the 'require_flag' field of other recipes, which refers to
        // this same kind of name.
        context.Names().Declare(context.Problems(), "recipe flag", name, entry.Where());
        std::vector<std::string> terms{"Recipe/" + name, "FlagDesc/" + name};
        for (std::size_t i = 0; i < std::size(kSteppedFlags); ++i) {
            // The two arrays are read with the same index, so a new stepped flag needs an entry at
            // the same place in both. For 'add_inventory3' the rest is '3', and the terms become
            // 'Recipe/additional_inventory' and 'FlagDesc/add_inventory', shared by all its steps.
            // The bare 'add_inventory' has no digit and is refused.
            if (!name.starts_with(kSteppedFlags[i])) continue;
            const std::string_view step = std::string_view(name).substr(kSteppedFlags[i].size());
            if (step.size() != 1 || !std::isdigit(static_cast<unsigned char>(step[0]))) {
                entry.Problem(fmt::format("a flag of '{}' steps ends in one digit", kSteppedFlags[i]));
                good = false;
            }
            // Replaces the terms of the full name, so the numbered steps need no words of their
            // own.
            terms = {std::string(kSteppedTitles[i]), "FlagDesc/" + std::string(kSteppedFlags[i])};
        }
        for (auto language : Engine::EnumValues<Engine::Language>())
            for (const auto& term : terms) context.Names().Refer(TermKind(language), term, entry.Where());
    } else if (std::find(std::begin(kMadeByName), std::end(kMadeByName), name) == std::end(kMadeByName)) {
        // The product has to be a catalogue item but not a stackable one, unlike the ingredients
        // below.
        context.Names().Refer("item", name, entry.Where());
    }

    if (auto level = entry.Number("level", false)) {
        // A number with a fraction differs from its floor: 2.5 against 2. Not-a-number differs
        // from itself and is refused by the same comparison.
        if (*level != std::floor(*level) || *level < 1 || *level > Quarn::Player::PlayerEXP::MaxLevel) {
            entry.Problem(fmt::format("field 'level' must be a whole number from 1 to {}, not {}",
                                      Quarn::Player::PlayerEXP::MaxLevel, *level));
            good = false;
        }
        row.requireLevel = static_cast<int>(*level);
    } else if (entry.Has("level")) {
        // Number gives no value for an absent field as well as for an unreadable one; absent is
        // fine and leaves the level at 1.
        good = false;
    }

    if (auto flag = entry.Text("require_flag", false)) {
        // A recipe that needs the flag it makes could never be made for the first time.
        if (*flag == name) {
            entry.Problem("a recipe cannot require its own flag");
            good = false;
        }
        context.Names().Refer("recipe flag", *flag, entry.Where());
        row.requireFlag = *flag;
    }

    // Ordered, so that the ingredients keep the order in which the entry lists them.
    nlohmann::ordered_json items = nlohmann::ordered_json::object();
    YAML::Node needs = entry.Field("items");
    if (needs.IsDefined() && !needs.IsNull()) {
        if (!needs.IsMap()) {
            entry.Problem("field 'items' must map item names to counts");
            good = false;
        } else {
            for (auto it = needs.begin(); it != needs.end(); ++it) {
                const std::string item = it->first.IsScalar() ? it->first.Scalar() : std::string();
                auto count = WholeNumberIn(it->second);
                if (item.empty() || !count || *count <= 0) {
                    entry.Problem(fmt::format("field 'items': '{}' needs a whole number above 0", item));
                    good = false;
                    continue;
                }
                // Ingredients and alchemy numbers end up in one object, where an ingredient called
                // 'mme' or 'sec' could not be told from the energy cost or the time.
                if (std::find(std::begin(kAlchemyKeys), std::end(kAlchemyKeys), item) != std::end(kAlchemyKeys)) {
                    entry.Problem(fmt::format("field 'items': '{}' is a field of its own", item));
                    good = false;
                    continue;
                }
                if (items.contains(item)) {
                    entry.Problem(fmt::format("field 'items': '{}' is given twice", item));
                    good = false;
                    continue;
                }
                // ItemCatalogStep declares this kind of name for stackable items whose entry
                // passed its checks, so an item that is unstackable or was rejected does not
                // satisfy the reference.
                context.Names().Refer("stackable item", item, entry.Where());
                items[item] = *count;
            }
        }
    }
    // Both fields are optional, even for alchemy, and 0 is allowed here though not for
    // ingredients. An alchemy entry with 2 'herb', mme 5 and sec 10 gives
    // {"herb":2,"mme":5,"sec":10}.
    for (std::string_view key : kAlchemyKeys) {
        YAML::Node node = entry.Field(key);
        if (!node.IsDefined() || node.IsNull()) continue;
        if (method != "alchemy") {
            entry.Problem(fmt::format("field '{}' belongs to alchemy recipes alone", key));
            good = false;
            continue;
        }
        auto number = WholeNumberIn(node);
        if (!number || *number < 0) {
            entry.Problem(fmt::format("field '{}' must be a whole number of 0 or more", key));
            good = false;
            continue;
        }
        items[std::string(key)] = *number;
    }
    // Without ingredients this is '{}', not an empty text. Counts are stored as JSON numbers,
    // unlike the extra data of items, which holds texts.
    row.requireItemJson = items.dump();
    if (good) rows_.push_back(std::move(row));
}

void RecipeCatalogStep::Run(BuildContext& context) {
    // Keeps the rows of an earlier run of the same step out of this one.
    rows_.clear();
    // Rows keep the order of the entries read: the windows list them so.
    if (!ReadCatalogEntries(context, "recipes", [&](Entry& entry) { ReadRecipe(context, entry); })) return;
    const std::filesystem::path scratch = context.OutputDir() / ".recipe_catalog.sqlite.part";
    // The scratch file's path lies in this folder, so it is created before RecipeDatabase is
    // called.
    Engine::Files::CreateFolder(context.OutputDir());
    context.Write("recipe_catalog.sqlite", RecipeDatabase(rows_, scratch));
}

}  // namespace Content
