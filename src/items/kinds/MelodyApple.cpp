#include "items/kinds/MelodyApple.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/random/RandomFunctions.h"
#include "app/util/Utility.h"

nlohmann::ordered_json MelodyApple::GenItemAsItemDict(MelodyType melodyType) {
    const std::string melody(Engine::EnumName(melodyType));
    nlohmann::ordered_json item = nlohmann::ordered_json::object();
    item["rarity"] = "5";
    item["type"] = "melody_apple";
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
