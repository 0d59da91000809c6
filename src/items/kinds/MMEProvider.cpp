#include "items/kinds/MMEProvider.h"

#include <nlohmann/json.hpp>
#include <string>

nlohmann::ordered_json MMEProvider::GenItemDict() {
    nlohmann::ordered_json item = nlohmann::ordered_json::object();
    item["rarity"] = "3";
    item["mme"] = "0";
    item["type"] = "magick_device";
    item["name"] = std::string(ItemName);
    item["icon"] = std::string(ItemIcon);
    item["model"] = std::string(PrefabPath4View);
    item["view_fov"] = "90";
    item["view_rot_x"] = "0";
    item["view_rot_y"] = "0";
    item["view_rot_z"] = "0";
    return item;
}
