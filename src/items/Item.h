#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace Quarn::Item {

// An item as the game reads it back from storage and the catalogue.
// TODO(items): the reads from storage and the catalogue, and the item dictionary, come with the items.
class Item {
  public:
    // A plain record copied by value; the empty info has no name.
    struct ItemInfo {
        std::int32_t id = 0;  // storage row; -1 for an item that is not stored
        std::optional<std::string> name;
        std::int32_t num = 0;
        std::string type;  // a G::ItemType name
        std::int32_t rarity = 0;
        std::int32_t value = 0;
        std::string iconPath;
        std::string modelPath;
        float viewFOV = 0;
        glm::vec3 viewRot{0.0f};  // degrees
        std::string json;
    };
};

}  // namespace Quarn::Item
