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
        // The row's stored JSON text, or the catalogue's for a catalogue item.
        std::string json;
        // TODO(items): value, icon and model paths and the view settings.
    };
    // TODO(items): building item infos from storage rows and the catalogue.
};

}  // namespace Quarn::Item
