/*
 * Builds ItemInfo values from storage rows, the catalogue and item dictionaries, and reads single
 * fields back out of their JSON. Reads by id, name or place end in FromValues, where a catalogue
 * entry takes precedence over the row's own JSON. Texts that cannot be used are thrown as
 * std::invalid_argument and become a DamagedItemError once the row is known; the list reader logs
 * that error and goes on, while the single reads let it reach their caller. The file also keeps
 * one parsed JSON text between field lookups.
 */
#include "items/Item.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "app/db/DBHelper.h"
#include "items/ItemCatalog.h"
#include "items/ItemText.h"
#include "items/kinds/MagickMap.h"
#include "platform/core/Log.h"
#include "platform/text/Localization.h"

namespace Quarn::Item {

namespace {

std::string MainOr(const std::string& dbFullPath) {
    return dbFullPath.empty() ? DBHelper::StorageDBPath() : dbFullPath;
}

// The standard keys of a dictionary, taken where present.
void TakeStandardKeys(const ItemDict& dict, Item::ItemInfo& info) {
    // An absent key leaves the field as it was. The item's value is not among these keys, so only
    // a catalogue entry sets it.
    if (auto type = Item::TextOf(dict, "type")) info.type = *type;
    if (auto rarity = Item::TextOf(dict, "rarity")) info.rarity = Text::ParseInt(*rarity, "rarity");
    if (auto model = Item::TextOf(dict, "model")) info.modelPath = *model;
    if (auto icon = Item::TextOf(dict, "icon")) info.iconPath = *icon;
    // A catalogue row without view settings hands them on as empty texts: the viewer's defaults.
    if (auto fov = Item::TextOf(dict, "view_fov"); fov && !fov->empty())
        info.viewFOV = Text::ParseFloat(*fov, "view_fov");
    // view_rot_x decides for the whole rotation: without it, y and z are ignored even when
    // present.
    if (auto x = Item::TextOf(dict, "view_rot_x"); x && !x->empty()) {
        info.viewRot.x = Text::ParseFloat(*x, "view_rot_x");
        info.viewRot.y = Text::ParseFloat(Item::TextOf(dict, "view_rot_y").value_or(""), "view_rot_y");
        info.viewRot.z = Text::ParseFloat(Item::TextOf(dict, "view_rot_z").value_or(""), "view_rot_z");
    }
}

// The remembered pair of GetFieldFromItemInfoJson.
std::string cacheStr;
// An empty optional here means that the remembered text did not parse to an object.
std::optional<ItemDict> cacheItemDataDict = ItemDict::object();

}  // namespace

DamagedItemError::DamagedItemError(std::int64_t id, const std::string& what)
    : std::runtime_error(fmt::format("storage row {}: {}", id, what)), id_(id) {}

// Tells an absent key from a wrong one: {"rarity": "3"} gives "3", a dictionary without the key
// gives nothing, and {"rarity": 3} throws. The exception type matters, as FromValues catches
// exactly this one.
std::optional<std::string> Item::TextOf(const ItemDict& dict, std::string_view key) {
    auto it = dict.find(key);
    if (it == dict.end()) return std::nullopt;
    if (!it->is_string())
        throw std::invalid_argument(fmt::format("the item key \"{}\" holds {} instead of a text", key, it->dump()));
    return it->get<std::string>();
}

Item::ItemInfo Item::GetOwnItemInfoByID(std::int64_t id, const std::string& dbFullPath, bool ignoreCatalog) {
    // The range is checked before narrowing; 4294967301 would otherwise commonly turn into 5 and
    // fetch some other item's row.
    if (id < INT32_MIN || id > INT32_MAX) {
        Engine::Log::Warning("所持していないIDのアイテムを参照しています: {}", id);
        ItemInfo missing;
        missing.id = -1;
        missing.name = std::string(NotFoundName);
        return missing;
    }
    return GetOwnItemInfoByID(static_cast<int>(id), dbFullPath, ignoreCatalog);
}

Item::ItemInfo Item::GetOwnItemInfoByID(int id, const std::string& dbFullPath, bool ignoreCatalog) {
    return FromRow(id, dbFullPath, ignoreCatalog);
}

Item::ItemInfo Item::FromRow(int id, const std::string& dbFullPath, bool ignoreCatalog) {
    const std::string db = MainOr(dbFullPath);
    // The trailing 3 matches the three selected columns, which go to FromValues below by position;
    // change the query, the number and the indexes together.
    auto rows = DBHelper::Read(db, "select name, num, json from storage where id = ?", {id}, 3);
    if (rows.empty()) {
        Engine::Log::Warning("所持していないIDのアイテムを参照しています: {}", id);
        ItemInfo info;
        // A missing row keeps the id that was asked for, while an id out of range comes back as
        // -1; NotFoundName marks both.
        info.id = id;
        info.name = std::string(NotFoundName);
        return info;
    }
    const auto& row = rows.front();
    // An empty CatalogLookup tests false in FromValues, so with ignoreCatalog the row's own JSON
    // is used alone.
    return FromValues(id, row[0], row[1], row[2],
                      ignoreCatalog ? CatalogLookup{}
                                    : CatalogLookup([](const std::string& name) { return ItemCatalog::Find(name); }));
}

Item::ItemInfo Item::FromValues(int id, const std::string& name, const std::string& num, const std::string& json,
                                const CatalogLookup& catalogue) {
    ItemInfo info;
    info.id = id;
    info.name = name;
    // The try spans the catalogue's numbers as well as the row's, so a bad catalogue entry is also
    // reported under the id and name of the storage row that led to it.
    try {
        info.num = Text::ParseInt(num, "num");
        if (catalogue) {
            // When the catalogue knows the name, only id, name and num come from the row; its JSON
            // is not even parsed, so damage there goes unnoticed.
            if (auto catalog = catalogue(info.name)) {
                info.type = catalog->type;
                info.rarity = Text::ParseInt(catalog->rarity, "catalogue rarity");
                info.value = Text::ParseInt(catalog->value, "catalogue value");
                info.modelPath = catalog->model;
                info.iconPath = catalog->icon;
                info.json = catalog->json;
                if (!catalog->view_fov.empty()) info.viewFOV = Text::ParseFloat(catalog->view_fov, "view_fov");
                if (!catalog->view_rot_x.empty()) {
                    info.viewRot.x = Text::ParseFloat(catalog->view_rot_x, "view_rot_x");
                    info.viewRot.y = Text::ParseFloat(catalog->view_rot_y, "view_rot_y");
                    info.viewRot.z = Text::ParseFloat(catalog->view_rot_z, "view_rot_z");
                }
                return info;
            }
        }
        info.json = json;
        if (!info.json.empty()) {
            // With exceptions switched off, malformed text gives a discarded value, which is not
            // an object. Broken JSON and a valid non-object such as [1] therefore end in the same
            // throw.
            ItemDict dict = ItemDict::parse(info.json, nullptr, false);
            if (!dict.is_object()) throw std::invalid_argument("its JSON is not an object");
            TakeStandardKeys(dict, info);
        }
    } catch (const std::invalid_argument& e) {
        throw DamagedItemError(id, fmt::format("{} ({})", info.name, e.what()));
    }
    return info;
}

Item::ItemInfo Item::GetOwnItemInfoByName(std::string_view name, std::string_view place) {
    auto ids = DBHelper::Read(DBHelper::StorageDBPath(),
                              "select id from storage where name = ? and place = ? order by id limit 1", {name, place});
    // No match gives a default ItemInfo without NotFoundName. Of several matching rows, the query
    // picks the lowest id.
    if (ids.empty()) return {};
    return GetOwnItemInfoByID(Text::ParseInt64(ids.front(), "storage id"));
}

std::vector<Item::ItemInfo> Item::GetAllOwnItemInfo(std::string_view place) {
    return GetAllItemInfo({}, place);
}

std::vector<Item::ItemInfo> Item::GetAllItemInfo(const std::string& dbFullPath, std::string_view place) {
    const std::string db = MainOr(dbFullPath);
    // One read for the whole place and one of the catalogue: a bag of 500 rows opens within a frame.
    auto rows =
        place.empty()
            ? DBHelper::Read(db, "select id, name, num, json from storage order by id", {}, 4)
            : DBHelper::Read(db, "select id, name, num, json from storage where place = ? order by id", {place}, 4);
    const auto all = ItemCatalog::ReadAll();
    // Holds the catalogue by reference, so it must not outlive this call; FromValues uses it only
    // while it runs.
    const CatalogLookup catalogue = [&all](const std::string& name) -> std::optional<CatalogRow> {
        auto it = all.find(name);
        if (it == all.end()) return std::nullopt;
        return it->second;
    };
    std::vector<ItemInfo> infos;
    infos.reserve(rows.size());
    for (const auto& row : rows) {
        try {
            const std::int64_t id = Text::ParseInt64(row[0], "storage id");
            if (id < INT32_MIN || id > INT32_MAX) {
                // The 64-bit overload logs the id and returns the not-found entry, so such a row
                // still has its place in the list.
                infos.push_back(GetOwnItemInfoByID(id, db));
                continue;
            }
            infos.push_back(FromValues(static_cast<int>(id), row[1], row[2], row[3], catalogue));
        } catch (const DamagedItemError& e) {
            // The row stays as it is for a later look; the rest of the place is still usable.
            Engine::Log::Error("{}", e.what());
        }
    }
    return infos;
}

Item::ItemInfo Item::GenItemInfoFromItemDict(const ItemDict& itemD) {
    ItemInfo info;
    // -1 says that no storage row stands behind this item.
    info.id = -1;
    auto name = TextOf(itemD, "name");
    // The name is the one key that must be there; the others may be missing.
    if (!name) throw std::invalid_argument("an item dictionary without \"name\": " + itemD.dump());
    info.name = *name;
    TakeStandardKeys(itemD, info);
    // The whole dictionary is kept, including keys that ItemInfo has no field for, so
    // GenItemDictFromItemInfo can give them back.
    info.json = GenJsonFromitemDict(itemD);
    return info;
}

std::optional<ItemDict> Item::GenItemDictFromItemInfo(const ItemInfo& itemInfo) {
    ItemDict dict = ItemDict::parse(itemInfo.json, nullptr, false);
    // Empty, malformed and non-object JSON all give nothing here, where FromValues throws for the
    // last two.
    if (!dict.is_object()) return std::nullopt;
    return dict;
}

std::string Item::GenJsonFromitemDict(const ItemDict& itemDict) {
    return itemDict.dump();
}

std::optional<std::string> Item::GetFieldFromItemInfoJson(const ItemInfo& itemInfo, std::string_view fieldName) {
    if (itemInfo.json.empty()) return std::nullopt;
    // The text itself is the key, not the id: items with equal JSON share one parse, and an item
    // whose JSON has changed is parsed anew. Only the latest text is held, so reading several
    // fields of one item in a row is cheap, while alternating between items parses each time.
    if (itemInfo.json != cacheStr) {
        ItemDict dict = ItemDict::parse(itemInfo.json, nullptr, false);
        cacheStr = itemInfo.json;
        // A failed parse is remembered too, so further lookups in the same bad text return at
        // once.
        cacheItemDataDict = dict.is_object() ? std::optional<ItemDict>(std::move(dict)) : std::nullopt;
    }
    if (!cacheItemDataDict) return std::nullopt;
    auto it = cacheItemDataDict->find(fieldName);
    if (it == cacheItemDataDict->end()) return std::nullopt;
    // A text comes without its quotes and other values as JSON, so 3 gives "3" and true gives
    // "true"; TextOf would throw for both.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::optional<std::string> Item::GetIconPath(const ItemInfo& itemInfo) {
    if (!itemInfo.iconPath.empty()) return itemInfo.iconPath;
    // Serves an ItemInfo whose iconPath was left empty although its JSON names an icon.
    if (auto icon = GetFieldFromItemInfoJson(itemInfo, "icon")) return icon;
    Engine::Log::Warning("No ICON");
    return std::nullopt;
}

std::string Item::GetTransLatedName(std::string_view originName) {
    // Generated items carry display names with no term of their own: they are shown as they stand, but for a magic
    // map's, which names its field in the player's language.
    if (auto text = Engine::Localization::Find("Item/" + std::string(originName))) return *text;
    // Reached only when the name has no term, so a term wins over the map's own wording.
    if (auto map = MagickMap::ShownName(originName)) return *map;
    return std::string(originName);
}

}  // namespace Quarn::Item
