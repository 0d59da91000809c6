#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "items/Item.h"

namespace Engine {
class Component;
class Object;
}  // namespace Engine

// What every object the player sets down in a field shares: how it is put down, how far it can be reached, the
// storage place it owns and how it is taken down again.
namespace Quarn::Field::FieldStorage {

struct FieldStorageUtility {
    // The place of a placed storage in the field's storage database: "{row id}:{item name}", so that two storages
    // of one kind never share their items.
    static std::string GenPlaceName(std::int64_t id, std::string_view storageName);
};

}  // namespace Quarn::Field::FieldStorage

namespace Quarn::Field::Placeable {

using PreInsert = std::function<void(Engine::Object&)>;

// Starts the placement window for the owned item itemID with the object of templatePath; the window stores the
// object and takes the item once the player confirms.
void Put(std::string_view templatePath, std::int64_t itemID, std::optional<std::string> putSound = std::nullopt,
         PreInsert preInsert = {});

bool InReach(const Engine::Object& object, const glm::vec3& actorPos, float reach);

// Takes the object down and gives its item back. A storage holder names its place: while the place holds anything
// at all, uncountable items included, nothing is removed. The object goes only once the loot presentation took the
// item, so a busy presentation loses nothing. True when the object was removed.
bool Remove(Engine::Component& kind, std::string_view itemName,
            const std::optional<std::string>& storagePlace = std::nullopt);

// Opens the storage window of a placed storage over its place in the current field's storage database.
void OpenStorage(Engine::Component& kind, const char* windowTemplate, int capacity, const std::string& placeName,
                 std::function<bool(const Quarn::Item::Item::ItemInfo&)> filter);

// The current field's storage database, as a connection text.
std::string FieldStorageDB();

}  // namespace Quarn::Field::Placeable
