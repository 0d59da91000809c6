#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "items/Item.h"
#include "platform/core/Enum.h"

// An apple that holds a melody, found now and then on gathered trees; a field's singing tree plays it. Its name is
// fixed in the language of the moment it is made, so the stored dictionary describes it, not the catalogue.
class MelodyApple {
  public:
    ENGINE_NESTED_ENUM(MelodyType, int, spring_farm, summer_farm, fall_farm, winter_farm, my_house, village,
                       normal_battle)

    static constexpr std::string_view BaseItemName = "melody_apple";
    static constexpr std::string_view ItemIcon = "Icons/Food_01";
    static constexpr std::string_view ItemModel = "ItemModels/melody_apple";
    // The chance that a gathered tree gives an apple.
    static constexpr float TreeDropRate = 0.01f;

    static nlohmann::ordered_json GenItemAsItemDict(MelodyType melodyType);
    // A melody drawn uniformly from the seven: one draw of the shared generator.
    static nlohmann::ordered_json RandomGenItemAsItemDict();
    // The tune each melody plays.
    static const std::map<MelodyType, std::string_view> MelodyBGMDict;

    // The apple's description, then its melody's.
    static std::string GenItemDetail(const Quarn::Item::Item::ItemInfo& itemInfo);
    static std::string GetMelodyDetail(MelodyType melodyType);
};
