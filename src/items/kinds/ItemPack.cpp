#include "items/kinds/ItemPack.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/util/Utility.h"
#include "items/ItemGen.h"

using Quarn::Item::Item;
using Quarn::Item::ItemDict;

namespace {

std::string Replace0(std::string pattern, const std::string& value) {
    auto at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

}  // namespace

ItemDict ItemPack::GenItemDict(std::string_view itemName, int num) {
    const ItemDict packed = ItemGen::GenItemDictByName(itemName);
    ItemDict item = ItemDict::object();
    item["name"] = std::string(Name);
    item["rarity"] = packed.value("rarity", "0");
    item["type"] = "item_pack";
    item["model"] = "Prefabs/Field/FieldBigPurse";
    item["icon"] = std::string(IconResourcePath);
    item["packed_item_name"] = std::string(itemName);
    item["packed_item_num"] = std::to_string(num);
    item["view_fov"] = "15.4";
    item["view_rot_x"] = "13.3";
    item["view_rot_y"] = "-92.1";
    item["view_rot_z"] = "-8.42";
    return item;
}

std::pair<std::string, int> ItemPack::GetPackedIteminfoFromItemInfo(const Item::ItemInfo& itemInfo) {
    const auto name = Item::GetFieldFromItemInfoJson(itemInfo, "packed_item_name");
    const auto num = Item::GetFieldFromItemInfoJson(itemInfo, "packed_item_num");
    if (!name || !num) throw std::invalid_argument("a pack without its packed item: " + itemInfo.json);
    return {*name, std::stoi(*num)};
}

std::string ItemPack::GetPackedItemNameFromitemInfo(const Item::ItemInfo& itemInfo, bool localize) {
    const std::string packed = GetPackedIteminfoFromItemInfo(itemInfo).first;
    if (!localize) return packed;
    return Replace0(Utility::Translate("Item/pack_of_x", true), Utility::Translate("Item/" + packed, true));
}

std::string ItemPack::GenItemDetail(const ItemDict& itemD) {
    const std::string packed = Item::TextOf(itemD, "packed_item_name").value_or("");
    return Replace0(Utility::Translate("ItemDesc/pack_of_x", true), Utility::Translate("Item/" + packed, true)) +
           "\n\n" + Utility::Translate("etc/remain", true) + " " + Item::TextOf(itemD, "packed_item_num").value_or("0");
}
