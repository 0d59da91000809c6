/*
 * Builds melody apples as item dictionaries and turns a stored apple back into its description.
 * The enumerator's own name ties it together: it is saved as "melody_type", parsed again for the
 * detail text and used as the end of the translation keys. Renaming a melody therefore affects
 * both the stored apples and their texts.
 */
#include "items/kinds/MelodyApple.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/random/RandomFunctions.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"

// Every MelodyType has an entry; a new one needs a line here too.
const std::map<MelodyApple::MelodyType, std::string_view> MelodyApple::MelodyBGMDict{
    {MelodyType::spring_farm, SpeakerPaths::pathFarmSpringBGM},
    {MelodyType::summer_farm, SpeakerPaths::pathFarmSummerBGM},
    {MelodyType::fall_farm, SpeakerPaths::pathFarmFallBGM},
    {MelodyType::winter_farm, SpeakerPaths::pathFarmWinterBGM},
    {MelodyType::my_house, SpeakerPaths::pathHometownBGM1},
    {MelodyType::village, SpeakerPaths::pathTownBGM1},
    {MelodyType::normal_battle, SpeakerPaths::pathBattleBGM1}};

nlohmann::ordered_json MelodyApple::GenItemAsItemDict(MelodyType melodyType) {
    const std::string melody(Engine::EnumName(melodyType));
    nlohmann::ordered_json item = nlohmann::ordered_json::object();
    item["rarity"] = "5";
    item["type"] = "melody_apple";
    // The name has two lines, the apple's and the melody's, and both are translated now, not when
    // shown.
    item["name"] =
        Utility::Translate("Item/" + std::string(BaseItemName), true) + "\n" + Utility::Translate("Melody/" + melody);
    item["model"] = std::string(ItemModel);
    item["view_fov"] = "12";
    item["view_rot_x"] = "-19";
    item["view_rot_y"] = "50";
    item["view_rot_z"] = "-5.5";
    item["icon"] = std::string(ItemIcon);
    item["melody_type"] = melody;
    return item;
}

nlohmann::ordered_json MelodyApple::RandomGenItemAsItemDict() {
    return GenItemAsItemDict(Utility::RandomEnum<MelodyType>());
}

std::string MelodyApple::GenItemDetail(const Quarn::Item::Item::ItemInfo& itemInfo) {
    // A missing "melody_type" becomes an empty string, which names no melody, so the strict parse
    // gets nothing it can match.
    const auto melody = Quarn::Item::Item::GetFieldFromItemInfoJson(itemInfo, "melody_type");
    const auto type = Engine::ParseEnumOrThrow<MelodyType>(melody.value_or(""));
    return Utility::Translate("ItemDesc/" + std::string(BaseItemName), true) + "\n" + GetMelodyDetail(type);
}

std::string MelodyApple::GetMelodyDetail(MelodyType melodyType) {
    return Utility::Translate("MelodyDesc/" + std::string(Engine::EnumName(melodyType)));
}
