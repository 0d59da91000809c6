/*
 * Turns rows of the catalogue database into CatalogRow values, one by name through Find or the
 * whole table through ReadAll, and turns a row into an item dictionary. Both reads check first
 * that the file exists and go to the database on each call, as no rows are kept between calls.
 */
#include "items/ItemCatalog.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "app/db/DBHelper.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace Quarn::Item {

// The id cell is left out, so a dictionary made from the catalogue does not carry its row number.
ItemDict CatalogRow::ToItemDict() const {
    ItemDict d = ItemDict::object();
    d["name"] = name;
    d["type"] = type;
    d["rarity"] = rarity;
    d["value"] = value;
    d["model"] = model;
    d["icon"] = icon;
    d["stackable"] = stackable;
    d["json"] = json;
    d["view_fov"] = view_fov;
    d["view_rot_x"] = view_rot_x;
    d["view_rot_y"] = view_rot_y;
    d["view_rot_z"] = view_rot_z;
    return d;
}

std::unordered_map<std::string, CatalogRow> ItemCatalog::ReadAll() {
    std::unordered_map<std::string, CatalogRow> all;
    const std::string db = DBHelper::ItemCatalogPath();
    if (!Engine::Files::Exists(DBHelper::GetDBFilePath(db))) return all;
    // Rows arrive in id order and emplace keeps the entry already present, so of two rows with one
    // name, ids 3 and 7, row 3 stays. CatalogRow is filled by position: the selected columns must
    // keep the order of its fields.
    for (auto& c : DBHelper::Read(db,
                                  "select id, name, type, rarity, value, model, icon, stackable, json, view_fov, "
                                  "view_rot_x, view_rot_y, view_rot_z from item order by id",
                                  {}, 13))
        all.emplace(c[1], CatalogRow{c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12]});
    return all;
}

std::optional<CatalogRow> ItemCatalog::Find(std::string_view name) {
    const std::string db = DBHelper::ItemCatalogPath();
    if (!Engine::Files::Exists(DBHelper::GetDBFilePath(db))) {
        static bool warned = false;
        if (!warned) Engine::Log::Warning("the item catalogue {} is missing; no item is catalogued", db);
        warned = true;
        return std::nullopt;
    }
    auto rows = DBHelper::Read(db,
                               "select id, name, type, rarity, value, model, icon, stackable, json, view_fov, "
                               "view_rot_x, view_rot_y, view_rot_z from item where name = ? limit 1",
                               {name}, 13);
    if (rows.empty()) return std::nullopt;
    auto& c = rows.front();
    return CatalogRow{c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12]};
}

}  // namespace Quarn::Item
