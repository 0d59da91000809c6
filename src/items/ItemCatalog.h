#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "items/Item.h"

namespace Quarn::Item {

// One row of the read-only item catalogue (table item of item_catalog.sqlite), every cell as the text the database
// layer hands over; an empty cell is empty text.
struct CatalogRow {
    std::string id;
    std::string name;
    std::string type;
    std::string rarity;
    std::string value;
    std::string model;
    std::string icon;
    std::string stackable;
    std::string json;
    std::string view_fov;
    std::string view_rot_x;
    std::string view_rot_y;
    std::string view_rot_z;

    // Pieces of a stackable item share one row per place of a storage database.
    bool IsStackable() const { return stackable == "1"; }
    // The catalogue dictionary: exactly the keys name, type, rarity, value, model, icon, stackable, json, view_fov,
    // view_rot_x, view_rot_y and view_rot_z, each the text of its cell.
    ItemDict ToItemDict() const;
};

// Reads the master list of named items. Every read selects by exact name, bound as a parameter, and takes the first
// row. A catalogue that the game does not have yet (no file) holds no names, with one warning.
class ItemCatalog {
  public:
    static constexpr std::string_view FileName = "item_catalog.sqlite";
    static std::optional<CatalogRow> Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name).has_value(); }
    // Every name with its first row, in one read, for those that look up many names at once.
    static std::unordered_map<std::string, CatalogRow> ReadAll();
};

}  // namespace Quarn::Item
