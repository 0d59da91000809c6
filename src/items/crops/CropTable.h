#pragma once

#include <string_view>

#include "platform/core/Enum.h"

namespace Quarn::Field {

// The kinds of crop and their base values, apart from the farm's scene objects, so that prices and generated seeds
// can use them.
struct CropTable {
    ENGINE_NESTED_ENUM(CropType, int, carrot, water_melon, broccoli, corn, sun_flower, pumpkin, none, random)

    // The base worth of a ripe crop of quality 100 and level 1; random has none (std::out_of_range).
    static int CropTypeValue(CropType type);
    // The member of that name, letter case ignored; any other text is an error (std::invalid_argument).
    static CropType GetCropTypeByStr(std::string_view name);
};

}  // namespace Quarn::Field
