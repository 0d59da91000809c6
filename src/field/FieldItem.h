#pragma once

#include "app/config/G.h"
#include "items/Item.h"

namespace Engine {
class Object;
}

namespace Quarn::Field {

// An item lying in a field, picked up by a tap.
class FieldItem {
  public:
    // Strips from an item's model what only the item viewer and the world map use.
    // TODO(fields): the parts to strip come with the field items.
    static void RemoveNeedlessComponents(Engine::Object&) {}
    // How much larger than its model an item shows while it is being placed: seeds are tiny.
    static float GetScaleRate4PutItem(const Item::Item::ItemInfo& info) {
        return info.type == Engine::EnumName(G::ItemType::seed) ? 30.0f : 1.0f;
    }
};

}  // namespace Quarn::Field
