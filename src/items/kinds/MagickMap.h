#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "items/Item.h"

// A map bound to one saved field, with a number of uses, that warps the player into that field.
class MagickMap {
  public:
    static constexpr int DefaultUseNum = 10;
    static constexpr std::string_view Name = "magick_map";
    static constexpr std::string_view IconPath = "Icons/Misc_15";
    static glm::vec3 ViewerEuler() { return {92, 126, 313}; }
    static float ViewerFOV() { return 28; }

    // A map's name as the player reads it, from the name it was stored with in either language: the map's term and its
    // field's name in the player's language (FieldNameHelper::ShownName); nothing for a name that is not a map's.
    static std::optional<std::string> ShownName(std::string_view storedName);
    static Quarn::Item::ItemDict GenMagickMap(std::string_view fieldName, std::string_view readableName);
    // num maps of the field as quest rewards, without the space test. Whether the loot manager took them.
    static bool GetMagickMap(int num, std::string_view fieldName, std::string_view readableName);
    // Its field has a record that is neither abandoned nor expired.
    static bool IsAvailableMap(const Quarn::Item::ItemDict& itemD);
    static std::string GenItemDetail(const Quarn::Item::ItemDict& itemD);
    // One charge: the map goes with its last.
    static void Consume(std::int64_t itemID, const std::string& dbFullPath = {});
    // Opens the warp window of the map's field; a field that is gone or abandoned is refused.
    static void Use(std::int64_t itemID);
    // The web map's page at the entrance of the field's world-map object, or nothing without both.
    static std::optional<std::string> MapLinkOf(std::int64_t mapObjID);
};
