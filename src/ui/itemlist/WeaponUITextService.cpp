/*
 * Joins a weapon row's text in one pass: the attack value first, then an icon and value for each
 * name in attribute_list, in list order.
 */
#include "ui/itemlist/WeaponUITextService.h"

#include <nlohmann/json.hpp>

#include "app/config/G.h"
#include "app/util/Utility.h"
#include "ui/inventory/ScrollInventory.h"

namespace Quarn::UI::ItemList {

using Quarn::Item::Item;

std::string WeaponUITextService::GenWeaponItemNodeExtraText(const Quarn::Item::ItemDict& itemDict) {
    std::string text =
        "<color=white> " + Utility::Translate("etc/atk", true) + Item::TextOf(itemDict, "attack").value_or("");
    auto list = itemDict.find("attribute_list");
    // An item without an attribute array still shows its attack.
    if (list == itemDict.end() || !list->is_array()) return text;
    for (const auto& attribute : *list)
        text += GenWeaponAttributeIconAndValueStr(itemDict, attribute.get<std::string>());
    return text;
}

std::string WeaponUITextService::GenWeaponAttributeIconAndValueStr(const Quarn::Item::ItemDict& itemDict,
                                                                   const std::string& attributeName) {
    // The name serves twice: parsed, it picks the icon; as written, it is the key of the value. A
    // missing value leaves the icon alone.
    const auto type = Engine::ParseEnumOrThrow<G::AttributeType>(attributeName, true);
    return ScrollInventory::AttributeIconText(Engine::EnumName(type)) +
           Item::TextOf(itemDict, attributeName).value_or("");
}

}  // namespace Quarn::UI::ItemList
