/*
 * Checks the item entries and packs the good ones into a SQLite file with one table. Run has
 * ReadItem called for the entries; it fills a CatalogRow, registers the names that the entry
 * declares or refers to, and appends the row to rows_ if nothing was wrong. CatalogDatabase then
 * turns rows_ into the bytes that are written. The helpers return an empty optional after a
 * problem, and ReadItem carries on past most problems, so one run can report several faults of an
 * entry.
 */
#include "ItemCatalogStep.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "CatalogTable.h"
#include "TermsStep.h"
#include "app/config/G.h"
#include "platform/io/Files.h"

namespace Content {
namespace {

// Item entries give the model path with this prefix, but the shared names are registered without
// it.
constexpr std::string_view kModelPrefix = "Models/";
// The folder that IconsStep writes its SVG files into; the catalogue stores the path without the
// extension.
constexpr std::string_view kIconPrefix = "Icons/";
constexpr std::string_view kIconNamePrefix = "item_";
constexpr int kArtifactRarity = 100;

// Items of these kinds are always made by the game, each with data of its own (a weapon's attack, a seed's growth, a
// map's field). A catalogue row of the same name would replace that data whenever the item is read, so none may
// exist.
constexpr G::ItemType kGeneratedTypes[] = {
    G::ItemType::weapon,       G::ItemType::ring,           G::ItemType::seed,       G::ItemType::crop,
    G::ItemType::money,        G::ItemType::rare_stone,     G::ItemType::magick_map, G::ItemType::item_pack,
    G::ItemType::melody_apple, G::ItemType::gold_generator,
};

// Keys of the extra data that the game reads as counts: the ration's fullness per piece, an HP potion's share of the
// maximum HP in percent, the uses left of a torch that keeps its own.
constexpr std::string_view kCountKeys[] = {"hungry", "amount", "num"};

// A whole number above 0 that fits the table's 32-bit columns.
std::optional<int> Count(Entry& entry, std::string_view field) {
    auto text = entry.Text(field, true);
    if (!text) return std::nullopt;
    auto number = WholeNumber(*text);
    if (!number) {
        entry.Problem(fmt::format("field '{}' must be a whole number, not '{}'", field, *text));
        return std::nullopt;
    }
    if (*number <= 0) {
        entry.Problem(fmt::format("field '{}' must be above 0, not {}", field, *number));
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

// There are three outcomes: no value after a reported problem, an empty text when the field is
// absent or an empty map, and otherwise the JSON object. Values are stored as texts, counts
// included: 'hungry: 20' becomes {"hungry":"20"}. Keys keep the order in which they were written.
std::optional<std::string> ExtraData(Entry& entry) {
    YAML::Node node = entry.Field("json");
    if (!node.IsDefined() || node.IsNull()) return std::string();
    if (!node.IsMap()) {
        entry.Problem("field 'json' must map keys to texts");
        return std::nullopt;
    }
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    bool good = true;
    for (auto it = node.begin(); it != node.end(); ++it) {
        // A key that is not a scalar is treated like an empty one, so both end in the same
        // problem.
        const std::string key = it->first.IsScalar() ? it->first.Scalar() : std::string();
        if (key.empty() || !it->second.IsScalar()) {
            entry.Problem(fmt::format("field 'json': '{}' must be a text", key));
            good = false;
            continue;
        }
        const std::string& value = it->second.Scalar();
        // These keys are checked as numbers here, but the text itself is what gets stored below.
        if (std::find(std::begin(kCountKeys), std::end(kCountKeys), key) != std::end(kCountKeys)) {
            auto number = WholeNumber(value);
            if (!number || *number <= 0) {
                entry.Problem(fmt::format("field 'json': '{}' must be a whole number above 0, not '{}'", key, value));
                good = false;
                continue;
            }
        }
        // A YAML map can yield the same key twice while it is walked; without this test the later
        // value would silently replace the earlier one.
        if (object.contains(key)) {
            entry.Problem(fmt::format("field 'json': '{}' is given twice", key));
            good = false;
            continue;
        }
        object[key] = value;
    }
    if (!good) return std::nullopt;
    return object.empty() ? std::string() : object.dump();
}

// The outer optional tells whether the field is acceptable, the inner one whether it is there. An
// absent field gives an outer value holding an empty inner one, and a malformed field gives no
// outer value.
std::optional<std::optional<std::array<double, 3>>> ViewRotation(Entry& entry) {
    YAML::Node node = entry.Field("view_rot");
    if (!node.IsDefined() || node.IsNull()) return std::optional<std::array<double, 3>>();
    std::array<double, 3> angles{};
    bool good = node.IsSequence() && node.size() == 3;
    // Stops at the first bad element. YAML can spell infinity and not-a-number as numbers, hence
    // the finite test.
    for (std::size_t i = 0; good && i < 3; ++i)
        good = node[i].IsScalar() && YAML::convert<double>::decode(node[i], angles[i]) && std::isfinite(angles[i]);
    if (!good) {
        entry.Problem("field 'view_rot' must be three numbers, [x, y, z] in degrees");
        return std::nullopt;
    }
    return std::optional(angles);
}

}  // namespace

// Parameter 1, the id, is left unbound; SQLite reads that as NULL and numbers an INTEGER PRIMARY
// KEY by itself. Parameters 2 to 13 follow the column order of the CREATE TABLE text, so a new
// column has to be added in the table, the placeholders and the bindings together.
std::string CatalogDatabase(const std::vector<CatalogRow>& rows, const std::filesystem::path& scratch) {
    // The game reads the columns by position: keep their order.
    return SingleTableDatabase(
        "item catalogue", scratch,
        "CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, type TEXT NOT NULL, "
        "rarity INTEGER NOT NULL, value INTEGER NOT NULL, model TEXT NOT NULL, icon TEXT NOT NULL, "
        "stackable INTEGER NOT NULL, json TEXT NOT NULL, view_fov REAL, view_rot_x REAL, view_rot_y REAL, "
        "view_rot_z REAL)",
        "INSERT INTO item VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)", rows.size(),
        [&rows](sqlite3_stmt* insert, std::size_t i) {
            const CatalogRow& row = rows[i];
            // SQLITE_STATIC makes SQLite use the string's memory without copying it, so the rows
            // must stay unchanged until the statement has run.
            sqlite3_bind_text(insert, 2, row.name.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, row.type.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 4, row.rarity);
            sqlite3_bind_int(insert, 5, row.value);
            sqlite3_bind_text(insert, 6, row.model.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 7, row.icon.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 8, row.stackable ? 1 : 0);
            sqlite3_bind_text(insert, 9, row.json.c_str(), -1, SQLITE_STATIC);
            // The null is bound explicitly because bindings survive a reset of the statement: on a
            // reused statement, the view of one row would otherwise carry over into the next.
            if (row.viewFov)
                sqlite3_bind_double(insert, 10, *row.viewFov);
            else
                sqlite3_bind_null(insert, 10);
            // Axes 0, 1 and 2 go to parameters 11, 12 and 13, and all three are null when the item
            // has no rotation.
            for (int axis = 0; axis < 3; ++axis) {
                if (row.viewRot)
                    sqlite3_bind_double(insert, 11 + axis, (*row.viewRot)[axis]);
                else
                    sqlite3_bind_null(insert, 11 + axis);
            }
            return std::string_view(row.name);
        });
}

void ItemCatalogStep::ReadItem(BuildContext& context, Entry& entry) {
    const std::string& name = entry.Name();
    if (!IsCatalogName(name)) {
        entry.Problem("an item name may hold only letters, digits, '_' and '-'");
        return;
    }
    // Declared ahead of the field checks, so an item with a faulty field is still known by name
    // even though it gets no row.
    context.Names().Declare(context.Problems(), "item", name, entry.Where());

    CatalogRow row;
    row.name = name;
    // Collects the verdict: the checks below clear it and go on, and it is looked at once, after
    // the last of them.
    bool good = true;

    if (auto type = entry.Text("type", true)) {
        auto parsed = Engine::ParseEnum<G::ItemType>(*type);
        if (!parsed) {
            entry.Problem(fmt::format("field 'type': '{}' is not an item type", *type));
            good = false;
        } else if (std::find(std::begin(kGeneratedTypes), std::end(kGeneratedTypes), *parsed) !=
                   std::end(kGeneratedTypes)) {
            entry.Problem(fmt::format("field 'type': items of type '{}' are made by the game and have no row", *type));
            good = false;
        }
        row.type = *type;
    } else {
        good = false;
    }

    if (auto rarity = Count(entry, "rarity")) {
        // Count has already refused 0 and below, so the upper end is all that is left: 5 and 100
        // pass, 6 and 99 do not.
        if (*rarity > 5 && *rarity != kArtifactRarity) {
            entry.Problem(fmt::format("field 'rarity' must be 1 to 5, or 100 for an artifact, not {}", *rarity));
            good = false;
        }
        row.rarity = *rarity;
    } else {
        good = false;
    }

    if (auto value = Count(entry, "value"))
        row.value = *value;
    else
        good = false;

    // A model is a template of the model library; an empty path shows no picture.
    if (auto model = entry.Text("model", true)) {
        // 'Models/knight' refers to the model 'knight'. The bare prefix 'Models/' names nothing
        // and falls through to the problem, while an empty text is accepted.
        if (model->starts_with(kModelPrefix) && model->size() > kModelPrefix.size()) {
            context.Names().Refer("model", model->substr(kModelPrefix.size()), entry.Where());
        } else if (!model->empty()) {
            entry.Problem(fmt::format("field 'model' must be 'Models/NAME' or empty, not '{}'", *model));
            good = false;
        }
        row.model = *model;
    } else {
        good = false;
    }

    // Without the field, the item 'bread' uses the icon 'item_bread', stored as
    // 'Icons/item_bread'.
    const std::string icon = entry.Text("icon", false).value_or(std::string(kIconNamePrefix) + name);
    context.Names().Refer("icon", icon, entry.Where());
    row.icon = std::string(kIconPrefix) + icon;

    // No value can mean an absent field or an unreadable one. Absent is fine and keeps the row's
    // default, true; a field that is present but gave no value spoils the entry.
    if (auto stackable = entry.Flag("stackable", false))
        row.stackable = *stackable;
    else
        good = good && !entry.Has("stackable");

    if (auto json = ExtraData(entry))
        row.json = *json;
    else
        good = false;

    if (auto fov = entry.Number("view_fov", false)) {
        // Written as a negated range so that not-a-number, which fails both comparisons, is
        // refused as well.
        if (!(*fov > 0 && *fov < 180)) {
            entry.Problem(fmt::format("field 'view_fov' must be above 0 and below 180 degrees, not {}", *fov));
            good = false;
        }
        row.viewFov = *fov;
    } else if (entry.Has("view_fov")) {
        good = false;
    }
    if (auto rotation = ViewRotation(entry))
        row.viewRot = *rotation;
    else
        good = false;

    // Each language needs its own name and description: the item 'bread' refers to 'Item/bread'
    // and 'ItemDesc/bread' once per language.
    for (auto language : Engine::EnumValues<Engine::Language>()) {
        context.Names().Refer(TermKind(language), "Item/" + name, entry.Where());
        context.Names().Refer(TermKind(language), "ItemDesc/" + name, entry.Where());
    }
    // The references above are registered in either case; what a faulty entry loses is its row and
    // its 'stackable item' name.
    if (!good) return;
    // Recipes take only items whose pieces share a storage row, so that a count of them can be taken.
    // An item given twice is reported once, as an item.
    if (row.stackable && !context.Names().Has("stackable item", name))
        context.Names().Declare(context.Problems(), "stackable item", name, entry.Where());
    rows_.push_back(std::move(row));
}

void ItemCatalogStep::Run(BuildContext& context) {
    // The rows are a member, so a second run of the same step would otherwise add to those of the
    // first.
    rows_.clear();
    if (!ReadCatalogEntries(context, "items", [&](Entry& entry) { ReadItem(context, entry); })) return;
    // The scratch path lies in the output folder, which therefore has to exist before the database
    // is built.
    const std::filesystem::path scratch = context.OutputDir() / ".item_catalog.sqlite.part";
    Engine::Files::CreateFolder(context.OutputDir());
    context.Write("item_catalog.sqlite", CatalogDatabase(rows_, scratch));
}

}  // namespace Content
