#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quarn::Item {

struct CatalogRow;

// An item on its way between the code that makes it and the code that stores or shows it: text keys, every scalar
// value a text, "attribute_list" a list of texts. Stored, it is one JSON object.
using ItemDict = nlohmann::ordered_json;

// A stored item whose JSON cannot describe it (not an object, or a standard key that is no text). The row is left
// as it is; the message names the row.
class DamagedItemError : public std::runtime_error {
  public:
    DamagedItemError(std::int64_t id, const std::string& what);
    std::int64_t ID() const { return id_; }

  private:
    std::int64_t id_;
};

// Builds item infos from storage rows, the catalogue and item dictionaries. It keeps no state but the one-entry cache
// of GetFieldFromItemInfoJson.
class Item {
  public:
    // One item as the windows, shops and uses see it. For a stored catalogue item the catalogue describes it; for
    // a generated item its own stored dictionary does.
    struct ItemInfo {
        int id = 0;  // storage row id; -1 when built from a dictionary, 0 in the empty info
        std::string name;
        int num = 0;  // count of the row; 0 when not stored
        // A G::ItemType name; empty when the item has none.
        std::string type;
        int rarity = 0;
        int value = 0;  // the catalogue's price base; 0 for an item not taken from the catalogue
        std::string iconPath;
        std::string modelPath;
        float viewFOV = 0;     // 0: the viewer's own default for the type
        glm::vec3 viewRot{0};  // degrees about x, y and z
        // The catalogue's json cell for a catalogue item; otherwise the row's stored JSON, or the whole dictionary
        // for an info built from one.
        std::string json;
    };

    // The name of the placeholder info of a row id that no row has.
    static constexpr std::string_view NotFoundName = "Warnning: Queried ID was not found";

    // An empty dbFullPath is the main storage database. An id without a row gives the placeholder info (and a
    // warning); a row whose JSON is damaged throws DamagedItemError.
    static ItemInfo GetOwnItemInfoByID(int id, const std::string& dbFullPath = {}, bool ignoreCatalog = false);
    static ItemInfo GetOwnItemInfoByID(std::int64_t id, const std::string& dbFullPath = {}, bool ignoreCatalog = false);
    // The first row of that name and place in the main database, or the empty info.
    static ItemInfo GetOwnItemInfoByName(std::string_view name, std::string_view place);
    // Every row of one place of the main database, in row order.
    static std::vector<ItemInfo> GetAllOwnItemInfo(std::string_view place);
    // Every row of a storage database (empty path: the main one), or of one place when place is not empty. A row
    // whose JSON is damaged is logged by id and left out of the list.
    static std::vector<ItemInfo> GetAllItemInfo(const std::string& dbFullPath = {}, std::string_view place = {});

    // An item that is not stored: id -1, num 0, value 0, json the whole dictionary. Throws without "name" or with a
    // standard key that is no text.
    static ItemInfo GenItemInfoFromItemDict(const ItemDict& itemD);
    // The dictionary of the info's json, or nothing when that is not a JSON object.
    static std::optional<ItemDict> GenItemDictFromItemInfo(const ItemInfo& itemInfo);
    static std::string GenJsonFromitemDict(const ItemDict& itemDict);
    // The text under one key of the info's json; nothing when absent or when the json is no object.
    static std::optional<std::string> GetFieldFromItemInfoJson(const ItemInfo& itemInfo, std::string_view fieldName);
    // The icon path, else the json's "icon"; nothing (with the warning "No ICON") when neither has one.
    static std::optional<std::string> GetIconPath(const ItemInfo& itemInfo);
    // The translation of "Item/" + name, or the name itself when there is none.
    static std::string GetTransLatedName(std::string_view originName);

    // Values of standard keys are texts; anything else is a programming error (std::invalid_argument).
    static std::optional<std::string> TextOf(const ItemDict& dict, std::string_view key);

  private:
    // The catalogue's row of a name, or none; an empty look-up ignores the catalogue.
    using CatalogLookup = std::function<std::optional<CatalogRow>(const std::string&)>;
    static ItemInfo FromRow(int id, const std::string& dbFullPath, bool ignoreCatalog);
    static ItemInfo FromValues(int id, const std::string& name, const std::string& num, const std::string& json,
                               const CatalogLookup& catalogue);
};

}  // namespace Quarn::Item
