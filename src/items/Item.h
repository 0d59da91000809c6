#pragma once

#include <cstdint>
#include <string>

namespace Quarn::Item {

// Operations on items as the game stores and shows them.
class Item {
  public:
    // One stored item, built from its storage row and the catalogue.
    struct ItemInfo {
        std::int64_t id = -1;  // storage row id; -1 when not stored
        std::string name;
        int num = 0;
        // A G::ItemType name; empty when the item has none.
        std::string type;
        int rarity = 0;
        // TODO(items): value, icon and model paths, the view settings and the JSON.
    };
    // TODO(items): building item infos from storage rows and the catalogue.
};

}  // namespace Quarn::Item
