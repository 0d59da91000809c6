/*
 * Writes a crop's record as JSON text and reads it back. Both directions spell the key names out
 * by hand, so a new or renamed member has to be changed in both.
 */
#include "field/farm/CropParam.h"

#include <nlohmann/json.hpp>

namespace Quarn::Field {

std::string CropParam::ToJson() const {
    // The ordered type keeps keys as inserted; the plain json type would sort them by name.
    nlohmann::ordered_json j;
    j["parentDirtMoundID"] = parentDirtMoundID;
    j["matureTime"] = matureTime;
    j["nextWaterTime"] = nextWaterTime;
    j["nextFertilizeTime"] = nextFertilizeTime;
    j["isMatured"] = isMatured;
    j["level"] = level;
    j["quality"] = quality;
    j["rarity"] = rarity;
    j["cropTypeStr"] = cropTypeStr;
    j["cropEffectStrList"] = cropEffectStrList;
    return j.dump();
}

CropParam CropParam::FromJson(std::string_view json) {
    const nlohmann::json j = nlohmann::json::parse(json);
    CropParam p;
    p.parentDirtMoundID = j.at("parentDirtMoundID").get<std::int64_t>();
    p.matureTime = j.at("matureTime").get<std::int32_t>();
    p.nextWaterTime = j.at("nextWaterTime").get<std::int32_t>();
    p.nextFertilizeTime = j.at("nextFertilizeTime").get<std::int32_t>();
    p.isMatured = j.at("isMatured").get<bool>();
    p.level = j.at("level").get<std::int32_t>();
    p.quality = j.at("quality").get<std::int32_t>();
    p.rarity = j.at("rarity").get<std::int32_t>();
    p.cropTypeStr = j.at("cropTypeStr").get<std::string>();
    // Converting a null to a vector would throw, so null is tested along with absence, and the
    // list then stays as constructed.
    if (auto list = j.find("cropEffectStrList"); list != j.end() && !list->is_null())
        p.cropEffectStrList = list->get<std::vector<std::string>>();
    return p;
}

}  // namespace Quarn::Field
