#pragma once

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
};

}  // namespace Quarn::Field
