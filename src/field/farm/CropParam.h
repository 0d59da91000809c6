#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quarn::Field {

// What a planted crop keeps in its row. The JSON has one key per member, in this order.
struct CropParam {
    // The dirt mound the crop grows in; below 0 for none.
    std::int64_t parentDirtMoundID = -1;
    // Unix time at which the crop is grown; 0 on a grown crop.
    std::int32_t matureTime = 0;
    // Unix time before which it cannot be watered again; until then its mound shows wet.
    std::int32_t nextWaterTime = 0;
    std::int32_t nextFertilizeTime = 0;
    bool isMatured = false;
    // Handed to the harvested crop and seeds.
    std::int32_t level = 0;
    // Not bounded: seasons and fertilizer move it freely.
    std::int32_t quality = 0;
    std::int32_t rarity = 0;
    std::string cropTypeStr;
    // One entry per effect applied, repeats allowed.
    std::vector<std::string> cropEffectStrList;

    std::string ToJson() const;
    // Throws on a record that cannot be read. A missing or null effect list reads as empty.
    static CropParam FromJson(std::string_view json);
    bool operator==(const CropParam&) const = default;
};

}  // namespace Quarn::Field
