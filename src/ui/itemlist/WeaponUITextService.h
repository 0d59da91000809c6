#pragma once

#include <string>

#include "items/Item.h"

namespace Quarn::UI::ItemList {

// The words that follow a weapon's name in a list row: its attack, then each attribute's icon and value.
class WeaponUITextService {
  public:
    // The colour tag is left open, as the row's own colour takes over at the next tag.
    static std::string GenWeaponItemNodeExtraText(const Quarn::Item::ItemDict& itemDict);

  private:
    // An attribute that is not a member of the attributes throws.
    static std::string GenWeaponAttributeIconAndValueStr(const Quarn::Item::ItemDict& itemDict,
                                                         const std::string& attributeName);
};

}  // namespace Quarn::UI::ItemList
